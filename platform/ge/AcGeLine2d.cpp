/*
 * Defines an unbounded line in the plane by lifting its point and vector into the XY plane of
 * space and storing them in a 3D line.
 */
#include "ge/AcGeLine2d.h"
#include "ge/AcGePlane.h"

AcGeLine2d::AcGeLine2d(const AcGePoint2d& point, const AcGeVector2d& vector) {
    set(point, vector);
}

AcGeLine2d::AcGeLine2d(const AcGePoint2d& p1, const AcGePoint2d& p2) {
    set(p1, p2);
}

AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& point, const AcGeVector2d& vector) {
    line_.set(AcGePoint3d(AcGePlane::kXYPlane, point), AcGeVector3d(AcGePlane::kXYPlane, vector));
    return *this;
}

AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& p1, const AcGePoint2d& p2) {
    return set(p1, p2 - p1);
}
