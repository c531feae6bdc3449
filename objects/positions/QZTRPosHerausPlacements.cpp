// How a bar shape carries its geometry into the bars placed from it.
#include "QZTRPosHeraus.h"

#include "BarPolylineGeometry.h"
#include "DistributionMarkers.h"
#include "LockedLayers.h"
#include "ModuleHelpers.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosVerlegt.h"

#include "db/AcDbObjectPointer.h"

namespace {

// The bars placed from the shape, as its link reactor lists them.
AcDbObjectIdArray placedBarsOf(AcDbObjectId reactorId)
{
    AcDbObjectPointer<QZTRPosHerausReact> links(reactorId, AcDb::kForRead);
    return links.openStatus() == Acad::eOk ? links->getPosVerlegt() : AcDbObjectIdArray();
}

} // namespace

void QZTRPosHeraus::calculatePosVerlegt(QZTRPosVerlegt* placed) const
{
    bool mirrored = false;
    const AcGeMatrix3d matrix = getPosHerausMatrix(mirrored);
    carryVertices(*this, BarSystem{matrix, mirrored}, *placed, placed->barSystem());
    findDashObjectPoint(placed->mark(), *placed);
}

void QZTRPosHeraus::updatePosVerlegt() const
{
    for (const AcDbObjectId& id : placedBarsOf(getReactorId())) {
        AcDbObjectPointer<QZTRPosVerlegt> placed(id, AcDb::kForWrite, false, kFollowOnLockedLayer);
        // The same layer again: the placed bar is marked changed and redraws.
        if (placed.openStatus() == Acad::eOk)
            placed->setLayer(placed->layerId());
    }
}

void QZTRPosHeraus::transformPosVerlegt()
{
    if (objectId().isNull())
        return;
    updateRealPoly();
    calculatePosLaenge();
    AcDbObjectIdArray placedBars;
    AcDbObjectIdArray distributions;
    {
        AcDbObjectPointer<QZTRPosHerausReact> links(getReactorId(), AcDb::kForRead);
        if (links.openStatus() == Acad::eOk) {
            placedBars = links->getPosVerlegt();
            distributions = links->getPosAus();
        }
    }
    // The placed bars read the shape for their hooks and their markers for the real outline: the
    // shape is open for read meanwhile, if it can be.
    const bool downgraded = downgradeOpen() == Acad::eOk;
    for (const AcDbObjectId& id : placedBars) {
        AcDbObjectPointer<QZTRPosVerlegt> placed(id, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (placed.openStatus() != Acad::eOk)
            continue;
        calculatePosVerlegt(placed.object());
        placed->calculateFirstHook();
        placed->calculateSecondHook();
    }
    if (downgraded)
        upgradeOpen();
    // The distributions draw from the shape: marked changed, they are drawn anew.
    for (const AcDbObjectId& id : distributions)
        markEntityModified(id);
    updateBezHeraus();
}
