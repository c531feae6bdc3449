/*
 * Keeps a mark's list free of erased points: when a watched point is erased, its mark is opened
 * for write and drops the point's id.
 */
#include "QZTRHpointReactor.h"

#include "ObjectsModuleClasses.h"
#include "QZTRHkote.h"
#include "QZTRHpoint.h"

#include "CommandNames.h"
#include "LockedLayers.h"

#include "db/AcDbObjectPointer.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRHpointReactor, AcDbEntityReactor, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsReactorProxyFlags, , nullptr)

void QZTRHpointReactor::erased(const AcDbObject* object, Adesk::Boolean erasing)
{
    const QZTRHpoint* point = QZTRHpoint::cast(object);
    if (!erasing || point == nullptr || isCommandUndo())
        return;
    // An unlinked point has a null mark id; the open then fails and nothing is changed.
    AcDbObjectPointer<QZTRHkote> mark(point->hkoteId(), AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (mark.openStatus() == Acad::eOk)
        mark->removeHpoint(point->objectId());
}
