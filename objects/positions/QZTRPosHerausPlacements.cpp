// How a bar shape carries its geometry into the bars placed from it.
#include "QZTRPosHeraus.h"

#include "BarPolylineGeometry.h"
#include "QZTRPosVerlegt.h"
#include "ShapePlacements.h"

#include "db/AcDbObjectPointer.h"

void QZTRPosHeraus::calculatePosVerlegt(QZTRPosVerlegt* placed) const
{
    bool mirrored = false;
    const AcGeMatrix3d matrix = getPosHerausMatrix(mirrored);
    carryVertices(*this, BarSystem{matrix, mirrored}, *placed, placed->barSystem());
}

void QZTRPosHeraus::updatePosVerlegt() const
{
    for (const AcDbObjectId& id : placedBarsOf(objectId())) {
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
    for (const AcDbObjectId& id : placedBarsOf(objectId())) {
        AcDbObjectPointer<QZTRPosVerlegt> placed(id, AcDb::kForWrite);
        if (placed.openStatus() != Acad::eOk)
            continue;
        calculatePosVerlegt(placed.object());
        placed->calculateFirstHook();
        placed->calculateSecondHook();
    }
}
