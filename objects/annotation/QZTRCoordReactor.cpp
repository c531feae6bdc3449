#include "QZTRCoordReactor.h"

#include "CoordPointLists.h"
#include "ObjectsModuleClasses.h"
#include "QZTRCoordPoint.h"
#include "QZTRCoordPointList.h"
#include "TransientReactors.h"

#include "CommandNames.h"
#include "LockedLayers.h"

#include "db/AcDbObjectPointer.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRCoordReactor, AcDbEntityReactor, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsReactorProxyFlags, , nullptr)

namespace {
std::uint64_t changes = 0;
} // namespace

std::optional<std::uint64_t> coordPointChanges()
{
    if (coordReactor() == nullptr)
        return std::nullopt;
    return changes;
}

void QZTRCoordReactor::modified(const AcDbObject*)
{
    // The lists draw the point's name and place, which they do not hold: they sort again when
    // asked, and draw anew at the command's end (ListUpdates.h), under U too.
    ++changes;
}

void QZTRCoordReactor::erased(const AcDbObject* object, Adesk::Boolean erasing)
{
    const QZTRCoordPoint* point = QZTRCoordPoint::cast(object);
    if (!erasing || point == nullptr || isCommandUndo())
        return;
    for (const AcDbObjectId& listId : getCoordPointLists(point->group())) {
        AcDbObjectPointer<QZTRCoordPointList> list(listId, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (list.openStatus() == Acad::eOk)
            list->removeCoordPoint(point->objectId());
    }
}
