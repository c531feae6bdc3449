/*
 * Builds planes from a normal, two axes or three points, then measures, projects and intersects
 * against them. The constructors all end in the set() that takes two axes, which derives the unit
 * normal that the distance code relies on. The stored axes carry points between space and plane
 * parameters, paramOf() undoing evalPoint().
 */
#include "ge/AcGePlane.h"
#include "ge/AcGeLine3d.h"

#include <cmath>

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) {
    set(origin, normal);
}

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis) {
    set(origin, uAxis, vAxis);
}

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGePoint3d& uPoint, const AcGePoint3d& vPoint) {
    set(origin, uPoint - origin, vPoint - origin);
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& normal) {
    AcGeVector3d n = normal.normal();
    AcGeVector3d u = n.perpVector();
    // With u at right angles to the unit vector n, u x (n x u) is n again, so the stored normal
    // keeps the caller's direction.
    return set(origin, u, n.crossProduct(u));
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis) {
    origin_ = origin;
    uAxis_ = uAxis;
    vAxis_ = vAxis;
    // Only the normal is made unit; the axes keep their length and angle, so a u axis of (2, 0, 0)
    // puts the offset (4, 0, 0) at u = 2.
    normal_ = uAxis.crossProduct(vAxis).normal();
    return *this;
}

void AcGePlane::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& uAxis, AcGeVector3d& vAxis) const {
    origin = origin_;
    uAxis = uAxis_;
    vAxis = vAxis_;
}

double AcGePlane::signedDistanceTo(const AcGePoint3d& p) const {
    return (p - origin_).dotProduct(normal_);
}

double AcGePlane::distanceTo(const AcGePoint3d& p) const {
    return std::abs(signedDistanceTo(p));
}

bool AcGePlane::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
    return distanceTo(p) <= tol.equalPoint();
}

AcGePoint3d AcGePlane::closestPointTo(const AcGePoint3d& p) const {
    return p - normal_ * signedDistanceTo(p);
}

AcGePoint2d AcGePlane::paramOf(const AcGePoint3d& p) const {
    // The axes need not be orthogonal: solve the 2x2 Gram system of the in-plane offset.
    AcGeVector3d w = p - origin_;
    double uu = uAxis_.dotProduct(uAxis_), uv = uAxis_.dotProduct(vAxis_), vv = vAxis_.dotProduct(vAxis_);
    double wu = w.dotProduct(uAxis_), wv = w.dotProduct(vAxis_);
    double gram = uu * vv - uv * uv;
    if (gram == 0.0)
        return AcGePoint2d::kOrigin;
    // Cramer's rule. With axes (1, 0, 0) and (1, 1, 0) and w = (3, 2, 0), gram is 1 * 2 - 1 * 1 =
    // 1 and the result (6 - 5, 5 - 3) = (1, 2). An offset along the normal adds nothing to wu or
    // wv.
    return {(wu * vv - wv * uv) / gram, (wv * uu - wu * uv) / gram};
}

AcGePoint3d AcGePlane::evalPoint(const AcGePoint2d& param) const {
    return origin_ + uAxis_ * param.x + vAxis_ * param.y;
}

bool AcGePlane::intersectWith(const AcGeLine3d& line, AcGePoint3d& point, const AcGeTol& tol) const {
    AcGeVector3d direction = line.direction();
    if (direction.isZeroLength(tol) || direction.isPerpendicularTo(normal_, tol))
        return false;
    AcGePoint3d onLine = line.pointOnLine();
    // For the plane z = 0, a line through (1, 0, 6) along (0, 1, -3) has the quotient 6 / -3 = -2
    // and meets it at (1, 2, 0).
    point = onLine - direction * (signedDistanceTo(onLine) / direction.dotProduct(normal_));
    return true;
}
