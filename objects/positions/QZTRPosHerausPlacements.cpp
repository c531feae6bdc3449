// How a bar shape carries its geometry into the bars placed from it.
#include "QZTRPosHeraus.h"

#include "BarPolylineGeometry.h"
#include "QZTRPosVerlegt.h"

void QZTRPosHeraus::calculatePosVerlegt(QZTRPosVerlegt* placed) const
{
    bool mirrored = false;
    const AcGeMatrix3d matrix = getPosHerausMatrix(mirrored);
    carryVertices(*this, BarSystem{matrix, mirrored}, *placed, placed->barSystem());
}
