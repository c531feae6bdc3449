// How a bar shape carries its geometry into the bars placed from it.
#include "QZTRPosHeraus.h"

#include "BarPolylineGeometry.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosVerlegt.h"

#include "db/AcDbObjectPointer.h"

void QZTRPosHeraus::calculatePosVerlegt(QZTRPosVerlegt* placed) const
{
    bool mirrored = false;
    const AcGeMatrix3d matrix = getPosHerausMatrix(mirrored);
    carryVertices(*this, BarSystem{matrix, mirrored}, *placed, placed->barSystem());
}

void QZTRPosHeraus::transformPosVerlegt()
{
    if (objectId().isNull())
        return;
    updateRealPoly();
    calculatePosLaenge();
    AcDbObjectPointer<QZTRPosHerausReact> links(getReactorId(), AcDb::kForRead);
    if (links.openStatus() != Acad::eOk)
        return;
    for (Adesk::UInt32 i = 0; i < links->countPosVerlegt(); ++i) {
        AcDbObjectPointer<QZTRPosVerlegt> placed(links->getPosVerlegtAt(static_cast<int>(i)), AcDb::kForWrite);
        if (placed.openStatus() != Acad::eOk)
            continue;
        calculatePosVerlegt(placed.object());
        placed->calculateFirstHook();
        placed->calculateSecondHook();
    }
}
