/*
 * Measures, compares, turns and projects vectors in space. Most of the work rests on normal(),
 * which gives either a unit vector or the exact zero vector, so the direction tests and rotations
 * first normalize and then handle zero as a case of its own. Members that change the vector
 * compute a whole new value from the old one and then assign it. Conversions to and from a plane
 * take the difference of two mapped points, so the plane's origin cancels out.
 */
#include "ge/AcGeVector3d.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePlane.h"
#include "ge/AcGeVector2d.h"

#include <cmath>
#include <numbers>

AcGeVector3d::AcGeVector3d(const AcGePlane& plane, const AcGeVector2d& vectorInPlane)
    : AcGeVector3d(AcGePoint3d(plane, AcGePoint2d::kOrigin + vectorInPlane) -
                   AcGePoint3d(plane, AcGePoint2d::kOrigin)) {}

double AcGeVector3d::length() const {
    return std::sqrt(lengthSqrd());
}

// Uses the same inclusive limit as normal(): for one tolerance, this is true exactly when normal()
// gives kIdentity.
bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const {
    return length() <= tol.equalVector();
}

bool AcGeVector3d::isUnitLength(const AcGeTol& tol) const {
    return std::abs(length() - 1.0) <= tol.equalVector();
}

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
    double len = length();
    if (len <= tol.equalVector())
        return kIdentity;
    return *this / len;
}

// A vector too short to have a direction is overwritten with zero, not left as it was.
AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) {
    return *this = normal(tol);
}

// Right-handed: X x Y gives {0, 0, 1}. Swapping the operands flips the sign, which the angle about
// a reference relies on.
AcGeVector3d AcGeVector3d::crossProduct(const AcGeVector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
    // atan2 of |a x b| and a.b stays accurate near 0 and pi, where acos of the cosine does not.
    return std::atan2(crossProduct(v).length(), dotProduct(v));
}

// The unsigned angle is kept when a x b points to the reference's side, else it is taken from a
// full turn. From X to Y about Z gives pi/2; about -Z the dot product is -1 and the result is
// 3pi/2.
double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const {
    double angle = angleTo(v);
    // Parallel vectors have no side: rounding must not turn a zero angle into a full turn.
    AcGeVector3d side = normal().crossProduct(v.normal());
    // Both operands were unit vectors, so this length is the sine of the angle and the limit does
    // not depend on how long the vectors are. Opposite vectors end here too, with pi.
    if (side.length() <= AcGeContext::gTol.equalVector() || side.dotProduct(reference) >= 0.0)
        return angle;
    return 2.0 * std::numbers::pi - angle;
}

double AcGeVector3d::angleOnPlane(const AcGePlane& plane) const {
    AcGePoint3d origin;
    AcGeVector3d uAxis, vAxis;
    plane.getCoordSystem(origin, uAxis, vAxis);
    AcGeVector3d normalOfPlane = plane.normal();
    // Taking away the part along the normal leaves the projection; this needs a normal of unit
    // length. A vector exactly along the normal leaves zero, whose angle comes out as 0.
    AcGeVector3d projected = *this - normalOfPlane * dotProduct(normalOfPlane);
    return uAxis.angleTo(projected, normalOfPlane);
}

AcGeVector3d AcGeVector3d::perpVector() const {
    // The arbitrary-axis rule of the drawing format: near the Z axis take Y x N, else Z x N.
    constexpr double kArbitraryAxisLimit = 1.0 / 64.0;
    AcGeVector3d n = normal();
    AcGeVector3d axis =
        std::abs(n.x) < kArbitraryAxisLimit && std::abs(n.y) < kArbitraryAxisLimit ? kYAxis : kZAxis;
    // The cross product is shorter than 1 unless axis and n are at right angles, so it is
    // normalized before the length is put back. {0, 0, 2} takes Y x Z = X and gives {2, 0, 0}; a
    // zero vector stays zero.
    return axis.crossProduct(n).normal() * length();
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    return (*this - v).length() <= tol.equalVector();
}

// On unit vectors the cross product's length is the sine of the angle, so opposite vectors count
// as parallel and the tolerance limits the angle, not a distance.
bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    AcGeVector3d a = normal(tol);
    AcGeVector3d b = v.normal(tol);
    // Without this test a zero vector would pass as parallel to everything, its cross product
    // being zero.
    if (a.isZeroLength() || b.isZeroLength())
        return false;
    return a.crossProduct(b).length() <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    AcGeVector3d a = normal(tol);
    AcGeVector3d b = v.normal(tol);
    if (a.isZeroLength() || b.isZeroLength())
        return false;
    // Opposite unit vectors lie 2 apart, so they fail here although isParallelTo accepts them.
    return a.isEqualTo(b, tol);
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    AcGeVector3d a = normal(tol);
    AcGeVector3d b = v.normal(tol);
    if (a.isZeroLength() || b.isZeroLength())
        return false;
    // The dot product of unit vectors is the cosine; a zero vector would give 0 and pass, hence
    // the test above.
    return std::abs(a.dotProduct(b)) <= tol.equalVector();
}

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
    AcGeVector3d k = axis.normal();
    if (k.isZeroLength())
        return *this;
    // Rodrigues: v cos + (k x v) sin + k (k.v)(1 - cos).
    double c = std::cos(angle);
    double s = std::sin(angle);
    // Each term reads the old vector, as the assignment comes last. X turned by pi/2 about Z: the
    // cosine term vanishes, k x v is Y and k.v is 0, leaving Y.
    return *this = *this * c + k.crossProduct(*this) * s + k * (k.dotProduct(*this) * (1.0 - c));
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) {
    return *this = m * *this;
}

AcGeVector3d& AcGeVector3d::mirror(const AcGeVector3d& normalToPlane) {
    AcGeVector3d n = normalToPlane.normal();
    // Takes away the part along n twice: {1, 2, 3} with a Z normal loses {0, 0, 6} and becomes {1,
    // 2, -3}. A zero normal changes nothing.
    return *this -= n * (2.0 * dotProduct(n));
}

AcGeVector2d AcGeVector3d::convert2d(const AcGePlane& plane) const {
    AcGePoint3d origin;
    AcGeVector3d uAxis, vAxis;
    plane.getCoordSystem(origin, uAxis, vAxis);
    // Only the origin is used of the three values fetched.
    return plane.paramOf(origin + *this) - plane.paramOf(origin);
}

AcGeVector3d& AcGeVector3d::negate() {
    return *this = -*this;
}

AcGeVector3d& AcGeVector3d::operator+=(const AcGeVector3d& v) {
    return *this = *this + v;
}

AcGeVector3d& AcGeVector3d::operator-=(const AcGeVector3d& v) {
    return *this = *this - v;
}

AcGeVector3d& AcGeVector3d::operator*=(double s) {
    return *this = *this * s;
}

AcGeVector3d& AcGeVector3d::operator/=(double s) {
    return *this = *this / s;
}

AcGeVector3d& AcGeVector3d::set(double xx, double yy, double zz) {
    x = xx;
    y = yy;
    z = zz;
    return *this;
}

// Reads just the upper-left 3 x 3 entries, so a translation held in a fourth column does not shift
// a direction.
AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v) {
    const auto& e = m.entry;
    return {e[0][0] * v.x + e[0][1] * v.y + e[0][2] * v.z, e[1][0] * v.x + e[1][1] * v.y + e[1][2] * v.z,
            e[2][0] * v.x + e[2][1] * v.y + e[2][2] * v.z};
}
