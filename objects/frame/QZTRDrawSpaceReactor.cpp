#include "QZTRDrawSpaceReactor.h"

#include "DrawSpaceMembership.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "QZTRDrawSpace.h"

#include "CommandNames.h"
#include "KOBAR_ArxService.h"

#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRDrawSpaceReactor, AcDbEntityReactor, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsReactorProxyFlags, , nullptr)

namespace {

// The active-space settings must not name an erased space.
void forgetAsActiveSpace(KOBAR_ArxService& service, AcDbObjectId spaceId)
{
    if (service.drawSpaceId() != spaceId)
        return;
    service.setData(L"drawSpaceId", AcDbObjectId::kNull);
    service.setData(L"drawSpaceActiv", 0);
    service.saveDwgData();
}

} // namespace

void QZTRDrawSpaceReactor::erased(const AcDbObject* object, Adesk::Boolean erasing)
{
    const QZTRDrawSpace* space = QZTRDrawSpace::cast(object);
    if (space == nullptr)
        return;
    KOBAR_ArxService* service = objectsService();
    const AcDbObjectId spaceId = space->objectId();
    if (!erasing || isCommandUndo()) {
        if (service != nullptr)
            service->appendDrawSpaceId(spaceId);
        space->appendViewportReactor();
        return;
    }
    if (service != nullptr) {
        forgetAsActiveSpace(*service, spaceId);
        service->removeDrawSpaceId(spaceId);
    }
    space->removeViewportReactor();
    // Its members are drawn at no space's scale any more; the list stays as it was.
    for (const AcDbObjectId& member : space->getEntities())
        setEntityDrawSpace(member, AcDbObjectId::kNull);
}
