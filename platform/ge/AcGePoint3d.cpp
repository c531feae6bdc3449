/*
 * Carries out the 3D point's measurements, transformations and projections, mostly by handing the
 * work to the plane, vector or matrix. Turning and scaling act on the offset from a center and
 * then add the center back. The mutating calls assign to the point and return it, whereas
 * orthoProject() and project() return a new point.
 */
#include "ge/AcGePoint3d.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePlane.h"
#include "ge/AcGePoint2d.h"

#include <cmath>

AcGePoint3d::AcGePoint3d(const AcGePlane& plane, const AcGePoint2d& pointInPlane)
    : AcGePoint3d(plane.evalPoint(pointInPlane)) {}

double AcGePoint3d::distanceTo(const AcGePoint3d& p) const {
    return (*this - p).length();
}

bool AcGePoint3d::isEqualTo(const AcGePoint3d& p, const AcGeTol& tol) const {
    return distanceTo(p) <= tol.equalPoint();
}

AcGePoint2d AcGePoint3d::convert2d(const AcGePlane& plane) const {
    return plane.paramOf(*this);
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) {
    return *this = m * *this;
}

AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
    return *this = center + (*this - center).rotateBy(angle, axis);
}

AcGePoint3d& AcGePoint3d::scaleBy(double factor, const AcGePoint3d& center) {
    return *this = center + (*this - center) * factor;
}

AcGePoint3d& AcGePoint3d::mirror(const AcGePlane& plane) {
    // One signed distance would reach the plane and the second goes as far beyond it: a point 3
    // above moves by 6 and ends 3 below.
    return *this -= plane.normal() * (2.0 * plane.signedDistanceTo(*this));
}

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlane& plane) const {
    return plane.closestPointTo(*this);
}

AcGePoint3d AcGePoint3d::project(const AcGePlane& plane, const AcGeVector3d& direction) const {
    double along = plane.normal().dotProduct(direction);
    // Scaling the limit by the length makes this a test of the angle alone. A zero direction gives
    // 0 <= 0 and also returns here, ahead of the division.
    if (std::abs(along) <= AcGeContext::gTol.equalVector() * direction.length())
        return *this;
    // The length of direction cancels out. From (0, 0, 4) along (1, 0, -2) onto z = 0, the
    // quotient is 4 / -2 = -2 and the result (2, 0, 0).
    return *this - direction * (plane.signedDistanceTo(*this) / along);
}

AcGePoint3d& AcGePoint3d::operator+=(const AcGeVector3d& v) {
    return *this = *this + v;
}

AcGePoint3d& AcGePoint3d::operator-=(const AcGeVector3d& v) {
    return *this = *this - v;
}

AcGePoint3d& AcGePoint3d::operator*=(double s) {
    return *this = *this * s;
}

AcGePoint3d& AcGePoint3d::operator/=(double s) {
    return *this = *this / s;
}

AcGePoint3d& AcGePoint3d::set(double xx, double yy, double zz) {
    x = xx;
    y = yy;
    z = zz;
    return *this;
}

AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p) {
    AcGeVector3d linear = m * p.asVector();
    // The translation is added here and nowhere else, so the matrix product with a vector has to
    // leave it out.
    return AcGePoint3d::kOrigin + linear + m.translation();
}
