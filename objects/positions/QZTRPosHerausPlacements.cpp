// How a bar shape carries its geometry into the bars placed from it.
#include "QZTRPosHeraus.h"

#include "BarPolylineGeometry.h"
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
}

void QZTRPosHeraus::updatePosVerlegt() const
{
    for (const AcDbObjectId& id : placedBarsOf(getReactorId())) {
        AcDbObjectPointer<QZTRPosVerlegt> placed(id, AcDb::kForWrite);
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
    for (const AcDbObjectId& id : placedBarsOf(getReactorId())) {
        AcDbObjectPointer<QZTRPosVerlegt> placed(id, AcDb::kForWrite);
        if (placed.openStatus() != Acad::eOk)
            continue;
        calculatePosVerlegt(placed.object());
        placed->calculateFirstHook();
        placed->calculateSecondHook();
    }
    updateBezHeraus();
}
