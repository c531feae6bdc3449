#include "QZTRViewportReactor.h"

#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsModuleState.h"
#include "QZTRDrawSpace.h"

#include "CommandNames.h"

#include "db/AcDbObjectPointer.h"
#include "db/AcDbViewport.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRViewportReactor, AcDbEntityReactor, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsReactorProxyFlags, , nullptr)

namespace {

// The drawing space whose viewport is clipped by the outline, or the null id.
AcDbObjectId findClipDrawSpace(AcDbObjectId clipId)
{
    if (clipId.isNull())
        return AcDbObjectId::kNull;
    return findListedDrawSpace([&](const QZTRDrawSpace& space) {
        AcDbObjectPointer<AcDbViewport> viewport(space.viewport(), AcDb::kForRead);
        return viewport.openStatus() == Acad::eOk && viewport->nonRectClipEntityId() == clipId;
    });
}

// The clip outline was stretched on the sheet: the region takes its new shape.
void reshapeFromClip(const AcDbPolyline* clip)
{
    AcDbObjectPointer<QZTRDrawSpace> space(findClipDrawSpace(clip->objectId()), AcDb::kForWrite);
    if (space.openStatus() != Acad::eOk)
        return;
    space->getViewportChanges(clip);
    space->calculateViewportBasics(clip, true);
}

} // namespace

void QZTRViewportReactor::erased(const AcDbObject* object, Adesk::Boolean erasing)
{
    if (!erasing || isCommandUndo() || !object->isKindOf(AcDbViewport::desc()))
        return;
    AcDbObjectPointer<QZTRDrawSpace> space(findViewportDrawSpace(object->objectId()), AcDb::kForWrite);
    if (space.openStatus() != Acad::eOk)
        return;
    space->setViewport(AcDbObjectId::kNull);
    space->setViewportBase(AcGePoint3d::kOrigin);
    space->setViewportAxis(AcGeVector3d::kXAxis);
}

void QZTRViewportReactor::modifiedGraphics(const AcDbEntity* entity)
{
    const CString command = getCommandNames();
    if (command.IsEmpty() || isOneOfCommands(command, {L"LAYOUT_CONTROL", L"ERASE", L"U"}))
        return;
    if (entity->isKindOf(AcDbViewport::desc())) {
        if (isOneOfCommands(command, {L"ROTATE", L"MOVE", L"MIRROR"}))
            noteViewportUpdate(findViewportDrawSpace(entity->objectId()));
        return;
    }
    if (const AcDbPolyline* clip = AcDbPolyline::cast(entity);
        clip != nullptr && isOneOfCommands(command, {L"GRIP_STRETCH", L"STRETCH"}))
        reshapeFromClip(clip);
}
