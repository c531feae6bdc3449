/*
 * Defines a segment in the plane by lifting both ends into the XY plane of a 3D segment.
 */
#include "ge/AcGeLineSeg2d.h"
#include "ge/AcGePlane.h"

AcGeLineSeg2d::AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end) {
    set(start, end);
}

AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& start, const AcGePoint2d& end) {
    segment_.set(AcGePoint3d(AcGePlane::kXYPlane, start), AcGePoint3d(AcGePlane::kXYPlane, end));
    return *this;
}
