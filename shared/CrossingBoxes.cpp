#include "CrossingBoxes.h"

#include "db/AcDbExtents.h"

#include <algorithm>
#include <cmath>

namespace {

// Far above the tolerances of intersections, which are relative to the coordinates (1e-9) or
// absolute and smaller still.
constexpr double kBoxMargin = 1e-6;

} // namespace

double planSize(const AcDbExtents& extents)
{
    const AcGePoint3d& low = extents.minPoint();
    const AcGePoint3d& high = extents.maxPoint();
    return std::max({1.0, std::fabs(low.x), std::fabs(low.y), std::fabs(high.x), std::fabs(high.y)});
}

BoxTree::Box crossingBox(const AcDbExtents& extents, double size)
{
    const double margin = kBoxMargin * size;
    const AcGePoint3d& low = extents.minPoint();
    const AcGePoint3d& high = extents.maxPoint();
    return {low.x - margin, low.y - margin, high.x + margin, high.y + margin};
}
