#include "LongestBar.h"

#include "PolylineSegments.h"

#include "db/AcDbPolyline.h"
#include "ed/acutPrint.h"
#include "ge/AcGeMatrix3d.h"

bool refusesBarLength(double millimetres, bool tell)
{
    if (!(millimetres > kLongestBar))
        return false;
    if (tell)
        acutPrintf(L"\nA bar would be longer than %d m after this edit and stays as it was.", kLongestBar / 1000);
    return true;
}

double barLengthAlong(const AcDbPolyline& bar, int unit)
{
    double end = 0.0;
    double length = 0.0;
    if (bar.getEndParam(end) != Acad::eOk || bar.getDistAtParam(end, length) != Acad::eOk)
        return 0.0;
    return length * unit;
}

bool mayLengthen(const AcGeMatrix3d& xform)
{
    return !xform.isUniScaledOrtho() || xform.scale() > 1.0 + AcGeContext::gTol.equalVector();
}

std::unique_ptr<AcDbPolyline> barGeometry(const AcDbPolyline& bar)
{
    auto copy = std::make_unique<AcDbPolyline>();
    appendVertices(bar, *copy);
    copy->setNormal(bar.normal());
    copy->setElevation(bar.elevation());
    return copy;
}
