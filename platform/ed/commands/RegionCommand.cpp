// REGION: the closed curves of the selection become regions in their place, with their layer and
// colour; other entities are passed over.
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbCurve.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbRegion.h"
#include "ed/acutPrint.h"
#include "ed/commands/CommandSelection.h"
#include "ed/commands/EditingCommands.h"

namespace {

// The region the closed curve makes, appended to the curve's block; the curve is erased. False,
// and nothing changed, when the curve is open or the region cannot be appended.
bool replaceByRegion(AcDbCurve& curve)
{
    AcDbVoidPtrArray curves;
    curves.append(&curve);
    AcDbVoidPtrArray regions;
    if (AcDbRegion::createFromCurves(curves, regions) != Acad::eOk || regions.length() != 1) {
        for (void* region : regions)
            delete static_cast<AcDbRegion*>(region);
        return false;
    }
    auto* region = static_cast<AcDbRegion*>(regions[0]);
    region->setPropertiesFrom(&curve);
    AcDbObjectPointer<AcDbBlockTableRecord> owner(curve.ownerId(), AcDb::kForWrite);
    if (owner.openStatus() != Acad::eOk || owner->appendAcDbEntity(region) != Acad::eOk) {
        delete region;
        return false;
    }
    region->close();
    curve.erase();
    return true;
}

} // namespace

void EditingCommands::region()
{
    AcDbObjectIdArray ids;
    if (CommandSelection::select(ids) != RTNORM)
        return;
    int created = 0;
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForWrite);
        if (curve.openStatus() == Acad::eOk && replaceByRegion(*curve.object()))
            ++created;
    }
    acutPrintf(L"\n%d loop(s) extracted.\n%d Region(s) created.", created, created);
}
