/*
 * Implements the 2D vector, mostly by lifting it into space with z = 0 and asking the 3D vector.
 * Tolerance rules for parallel, perpendicular and equal vectors therefore live in one place and
 * cannot drift apart. Length, rotation and the arithmetic are worked out directly in two
 * coordinates.
 */
#include "ge/AcGeVector2d.h"
#include "ge/AcGeVector3d.h"

#include <cmath>

namespace {
// The direction tests are the plane case of the spatial ones.
AcGeVector3d lift(const AcGeVector2d& v) {
    return {v.x, v.y, 0.0};
}
} // namespace

double AcGeVector2d::length() const {
    // hypot avoids the overflow or underflow that squaring very large or very small components
    // could cause.
    return std::hypot(x, y);
}

bool AcGeVector2d::isZeroLength(const AcGeTol& tol) const {
    return lift(*this).isZeroLength(tol);
}

bool AcGeVector2d::isUnitLength(const AcGeTol& tol) const {
    return lift(*this).isUnitLength(tol);
}

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const {
    AcGeVector3d n = lift(*this).normal(tol);
    // The lifted vector lies in the plane z = 0 and scaling it to unit length keeps it there, so z
    // can be dropped.
    return {n.x, n.y};
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol) {
    return *this = normal(tol);
}

double AcGeVector2d::angle() const {
    // Measured from the X axis, with Z passed as the reference vector to give the turn a sense;
    // angleTo() below passes no reference.
    return AcGeVector3d::kXAxis.angleTo(lift(*this), AcGeVector3d::kZAxis);
}

double AcGeVector2d::angleTo(const AcGeVector2d& v) const {
    return lift(*this).angleTo(lift(v));
}

bool AcGeVector2d::isEqualTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    return lift(*this).isEqualTo(lift(v), tol);
}

bool AcGeVector2d::isParallelTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    return lift(*this).isParallelTo(lift(v), tol);
}

bool AcGeVector2d::isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    return lift(*this).isCodirectionalTo(lift(v), tol);
}

bool AcGeVector2d::isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    return lift(*this).isPerpendicularTo(lift(v), tol);
}

AcGeVector2d& AcGeVector2d::rotateBy(double angle) {
    double c = std::cos(angle);
    double s = std::sin(angle);
    // Both components are computed from the old x and y before the assignment; setting x first
    // would spoil y. The angle is in radians and positive is counter-clockwise: a quarter turn
    // takes (3, 1) to (-1, 3).
    return *this = {x * c - y * s, x * s + y * c};
}

AcGeVector2d& AcGeVector2d::negate() {
    return *this = -*this;
}

AcGeVector2d& AcGeVector2d::operator+=(const AcGeVector2d& v) {
    return *this = *this + v;
}

AcGeVector2d& AcGeVector2d::operator-=(const AcGeVector2d& v) {
    return *this = *this - v;
}

AcGeVector2d& AcGeVector2d::operator*=(double s) {
    return *this = *this * s;
}

AcGeVector2d& AcGeVector2d::operator/=(double s) {
    // Divides each component by s with no check for zero, so the caller must pass a nonzero
    // divisor to get finite results.
    return *this = *this / s;
}

AcGeVector2d& AcGeVector2d::set(double xx, double yy) {
    x = xx;
    y = yy;
    return *this;
}
