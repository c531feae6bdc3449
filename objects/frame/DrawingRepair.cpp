#include "DrawingRepair.h"

#include "PositionLinksRepair.h"

#include "KOBAR_ArxService.h"
#include "LockedLayers.h"
#include "ModelSpace.h"
#include "NumberText.h"

#include "db/AcDbEntity.h"
#include "db/AcDbObjectPointer.h"
#include "ed/acutPrint.h"

namespace {

// The faulty object lets go of what its copy took over (its link reactors; its extension dictionary
// stays with the copy, which owns it now), so that erasing it erases nothing that belongs to the copy.
void releaseReactors(AcDbObject& faulty)
{
    AcDbObjectIdArray reactors;
    for (void* reactor : *faulty.reactors())
        if (acdbIsPersistentReactor(reactor))
            reactors.append(acdbPersistentReactorObjectId(reactor));
    for (int i = 0; i < reactors.length(); ++i)
        faulty.removePersistentReactor(reactors[i]);
}

void replaceByCopy(AcDbObjectId id)
{
    AcDbEntityPointer faulty(id, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (faulty.openStatus() != Acad::eOk)
        return;
    AcDbEntity* copy = AcDbEntity::cast(faulty->clone());
    AcDbObjectId copyId;
    if (copy == nullptr || !appendToModelSpace(copyId, copy, true)) {
        delete copy;
        return;
    }
    // From here on the copy carries the faulty object's id and every reference to it.
    if (faulty->swapIdWith(copyId) != Acad::eOk) {
        AcDbEntityPointer unused(copyId, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (unused.openStatus() == Acad::eOk)
            unused->erase();
        return;
    }
    releaseReactors(*faulty.object());
    faulty->erase();
}

} // namespace

void repairLoadedDrawing(KOBAR_ArxService& service, AcDbDatabase* database)
{
    if (!service.faultyObjectFlag)
        return;
    repairObjects(service, database);
    service.faultyObjectFlag = false;
    service.faultyObjectIds.removeAll();
    rebuildReactors();
}

void repairObjects(const KOBAR_ArxService& service, AcDbDatabase* database)
{
    int count = 0;
    for (const AcDbObjectId& id : service.faultyObjectIds) {
        // Ids of another drawing cannot be replaced in this one.
        if (id.database() != database)
            continue;
        replaceByCopy(id);
        ++count;
    }
    acutPrintf(L"%s fehlerhafte Kobar Objekte wurden automatisch korrigiert.", intToString(count).GetString());
}
