/*
 * Keeps a circular arc as centre, unit normal, reference vector, radius and a start and end angle,
 * and answers geometric questions from those. The setters funnel into setAxes and setAngles, which
 * keep the two axes perpendicular and the end angle between the start and one full turn beyond it.
 * Point queries turn a point into an angle with paramOf, clamp or test that angle against the
 * sweep, and go back to space through evalPoint. Intersections first solve for whole circles and
 * unbounded lines, then drop the points outside either curve's bounds.
 */
#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeBoundBlock3d.h"
#include "ge/AcGeLine3d.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePlane.h"
#include "ge/ArcBounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Where the unbounded line meets the full circle: none, one (touching, or crossing the circle's
// plane on the circle) or two points, in the order of the line's direction.
std::vector<AcGePoint3d> meetCircle(const AcGeCircArc3d& circle, const AcGeLinearEnt3d& line,
                                    const AcGeTol& tol) {
    AcGeVector3d direction = line.direction();
    AcGePlane plane(circle.center(), circle.normal());
    if (direction.isZeroLength(tol))
        return {};
    // A direction not square to the normal pierces the circle's plane at one point, which counts
    // only if its distance from the centre equals the radius.
    if (!direction.isPerpendicularTo(circle.normal(), tol)) {
        AcGePoint3d crossing;
        // Rebuilding the line as unbounded keeps a segment's ends from hiding the crossing; the
        // caller applies the bounds afterwards.
        if (plane.intersectWith(AcGeLine3d(line.pointOnLine(), direction), crossing) &&
            std::abs(crossing.distanceTo(circle.center()) - circle.radius()) <= tol.equalPoint())
            return {crossing};
        return {};
    }
    if (!plane.isOn(line.pointOnLine(), tol))
        return {};
    AcGePoint3d foot = AcGeLine3d(line.pointOnLine(), direction).closestPointTo(circle.center());
    double d = foot.distanceTo(circle.center());
    double r = circle.radius();
    // Tested before d > r so that a line a hair outside the circle still touches, and one a hair
    // inside gives one point instead of two nearly equal ones.
    if (std::abs(d - r) <= tol.equalPoint())
        return {foot};
    if (d > r)
        return {};
    double half = std::sqrt(r * r - d * d);
    return {foot - direction * half, foot + direction * half};
}

// Where two full circles in one plane meet.
std::vector<AcGePoint3d> meetCoplanarCircles(const AcGeCircArc3d& a, const AcGeCircArc3d& b,
                                             const AcGeTol& tol) {
    AcGeVector3d between = b.center() - a.center();
    double d = between.length();
    double ra = a.radius(), rb = b.radius();
    if (d <= tol.equalPoint())
        return {}; // concentric: apart, or one circle with no isolated points
    AcGeVector3d u = between / d;
    if (std::abs(d - (ra + rb)) <= tol.equalPoint())
        return {a.center() + u * ra};
    // One circle touches the other from inside. If a is the smaller, the contact lies on the side
    // away from b: radii 1 and 3 with centres 2 apart touch at -1 along u.
    if (std::abs(d - std::abs(ra - rb)) <= tol.equalPoint())
        return {a.center() + u * (ra > rb ? ra : -ra)};
    if (d > ra + rb || d < std::abs(ra - rb))
        return {};
    // Distance from a's centre to the common chord, measured along u. Two circles of radius 5 with
    // centres 6 apart give 3, and half the chord is then 4.
    double along = (d * d + ra * ra - rb * rb) / (2.0 * d);
    // The max keeps a rounding error just below zero from turning the root into NaN.
    double half = std::sqrt(std::max(ra * ra - along * along, 0.0));
    AcGePoint3d base = a.center() + u * along;
    AcGeVector3d across = a.normal().crossProduct(u);
    return {base - across * half, base + across * half};
}

// Hands over at most two points. Outputs without a point stay unwritten, so callers must go by
// numInt before reading p1 or p2.
bool report(const std::vector<AcGePoint3d>& points, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2) {
    numInt = static_cast<int>(points.size());
    if (numInt > 0)
        p1 = points[0];
    if (numInt > 1)
        p2 = points[1];
    return numInt > 0;
}
} // namespace

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
    set(center, normal, radius);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal,
                             const AcGeVector3d& refVec, double radius, double startAng, double endAng) {
    set(center, normal, refVec, radius, startAng, endAng);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end) {
    set(start, middle, end);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
    return set(center, normal, normal.perpVector(), radius, 0.0, kFullTurn);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal,
                                  const AcGeVector3d& refVec, double radius, double startAng, double endAng) {
    center_ = center;
    radius_ = radius;
    setAxes(normal, refVec);
    return setAngles(startAng, endAng);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& start, const AcGePoint3d& middle,
                                  const AcGePoint3d& end) {
    AcGe::ErrorCondition ignored;
    return set(start, middle, end, ignored);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end,
                                  AcGe::ErrorCondition& error) {
    AcGeVector3d a = start - middle;
    AcGeVector3d b = end - middle;
    AcGeVector3d axb = a.crossProduct(b);
    // The cross product is compared with the product of both lengths, so the test depends on the
    // angle at the middle point and not on the size of the triangle. Coinciding points are caught
    // here too, before the division by the squared cross product.
    if (axb.length() <= AcGeContext::gTol.equalVector() * a.length() * b.length() || a.isZeroLength() ||
        b.isZeroLength()) {
        error = AcGe::kLinearlyDependentArg1Arg2Arg3;
        return *this;
    }
    error = AcGe::kOk;
    // Circumcentre of the triangle, relative to the middle point.
    AcGeVector3d toCenter =
        (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(axb) / (2.0 * axb.lengthSqrd());
    AcGePoint3d center = middle + toCenter;
    // Turning from start over middle to end is counter-clockwise about (middle - start) x (end - middle).
    AcGeVector3d normal = (middle - start).crossProduct(end - middle).normal();
    AcGeVector3d refVec = normal.perpVector();
    double startAng = refVec.angleTo(start - center, normal);
    // For start (1,0), middle (0,1) and end (-1,0) the centre comes out at (0,0), the normal at +Z
    // and the sweep at pi.
    double sweep = (start - center).angleTo(end - center, normal);
    return set(center, normal, refVec, toCenter.length(), startAng, startAng + sweep);
}

AcGeCircArc3d& AcGeCircArc3d::setCenter(const AcGePoint3d& center) {
    center_ = center;
    return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setRadius(double radius) {
    radius_ = radius;
    return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setAngles(double startAng, double endAng) {
    // Lifts the end by whole turns until it is no longer below the start: 3pi/2 to pi/2 becomes
    // 3pi/2 to 5pi/2. Equal angles stay equal and give an empty sweep, not a full circle.
    if (endAng < startAng)
        endAng += kFullTurn * std::ceil((startAng - endAng) / kFullTurn);
    startAng_ = startAng;
    // Anything beyond one turn is cut off, so 0 to 5pi is stored as 0 to 2pi.
    endAng_ = std::min(endAng, startAng + kFullTurn);
    return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setAxes(const AcGeVector3d& normal, const AcGeVector3d& refVec) {
    normal_ = normal.normal();
    // Only the part of the reference vector in the arc's plane counts.
    refVec_ = (refVec - normal_ * refVec.dotProduct(normal_)).normal();
    // A reference vector parallel to the normal has no part in the plane, so the normal's own
    // perpendicular takes its place.
    if (refVec_.isZeroLength())
        refVec_ = normal_.perpVector();
    return *this;
}

bool AcGeCircArc3d::isClosed(const AcGeTol& tol) const {
    // The angle missing from a full turn is multiplied by the radius, which makes the gap a
    // distance along the circle that a point tolerance can judge.
    return (kFullTurn - (endAng_ - startAng_)) * radius_ <= tol.equalPoint();
}

void AcGeCircArc3d::getPlane(AcGePlane& plane) const {
    plane.set(center_, refVec_, yAxis());
}

AcGePoint3d AcGeCircArc3d::evalPoint(double param) const {
    return center_ + (refVec_ * std::cos(param) + yAxis() * std::sin(param)) * radius_;
}

double AcGeCircArc3d::paramOf(const AcGePoint3d& p, const AcGeTol& tol) const {
    AcGeVector3d radial = p - center_;
    // Removing the part along the normal projects the point into the arc's plane, so points off
    // the plane get an angle as well.
    radial -= normal_ * radial.dotProduct(normal_);
    double angle = refVec_.angleTo(radial, normal_);
    double offset = std::fmod(angle - startAng_, kFullTurn);
    if (offset < 0.0)
        offset += kFullTurn;
    double sweep = endAng_ - startAng_;
    // The point lies past the end, but the start is nearer going backwards, so the angle moves
    // below the start. On an arc from 0 to pi/2, a point at 7pi/4 gets -pi/4, which clamps to the
    // start; one at pi stays pi and clamps to the end.
    if (offset > sweep && offset - sweep > kFullTurn - offset)
        offset -= kFullTurn;
    return startAng_ + offset;
}

bool AcGeCircArc3d::isInSweep(double param, const AcGeTol& tol) const {
    // A distance tolerance becomes an angle when divided by the radius: 0.001 at radius 100 allows
    // 0.00001 radians. A zero radius gets no slack, which avoids the division.
    double slack = radius_ > 0.0 ? tol.equalPoint() / radius_ : 0.0;
    return param >= startAng_ - slack && param <= endAng_ + slack;
}

bool AcGeCircArc3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
    return closestPointTo(p, tol).isEqualTo(p, tol);
}

AcGePoint3d AcGeCircArc3d::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
    // Along the circle the distance grows with the angle from p's own angle, so the nearest point
    // of the arc is p's angle clamped to the sweep.
    double param = paramOf(p, tol);
    // std::clamp needs its lower limit not above the upper one, which setAngles ensures.
    return evalPoint(std::clamp(param, startAng_, endAng_));
}

double AcGeCircArc3d::distanceTo(const AcGePoint3d& p, const AcGeTol& tol) const {
    return closestPointTo(p, tol).distanceTo(p);
}

double AcGeCircArc3d::length(double fromParam, double toParam, double) const {
    // Parameters are radians, so their difference times the radius is the length. Their order does
    // not matter, and they are not limited to the arc's sweep.
    return std::abs(toParam - fromParam) * radius_;
}

bool AcGeCircArc3d::intersectWith(const AcGeLinearEnt3d& line, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
    std::vector<AcGePoint3d> common;
    for (const AcGePoint3d& p : meetCircle(*this, line, tol))
        if (isInSweep(paramOf(p, tol), tol) && line.isInBounds(line.paramOf(p), tol))
            common.push_back(p);
    return report(common, numInt, p1, p2);
}

bool AcGeCircArc3d::intersectWith(const AcGeCircArc3d& arc, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
    std::vector<AcGePoint3d> onBothCircles;
    if (normal_.isParallelTo(arc.normal_, tol)) {
        if (AcGePlane(center_, normal_).isOn(arc.center_, tol))
            onBothCircles = meetCoplanarCircles(*this, arc, tol);
    } else {
        // The circles can only meet on the line the two planes share.
        AcGeVector3d direction = normal_.crossProduct(arc.normal_);
        // Lies in this arc's plane at right angles to the shared line. Followed from the centre it
        // must reach the other plane, because the normals are not parallel here.
        AcGeVector3d inThisPlane = normal_.crossProduct(direction);
        AcGePoint3d onShared;
        AcGePlane(arc.center_, arc.normal_).intersectWith(AcGeLine3d(center_, inThisPlane), onShared);
        for (const AcGePoint3d& p : meetCircle(*this, AcGeLine3d(onShared, direction), tol))
            if (std::abs(p.distanceTo(arc.center_) - arc.radius_) <= tol.equalPoint())
                onBothCircles.push_back(p);
    }
    std::vector<AcGePoint3d> common;
    for (const AcGePoint3d& p : onBothCircles)
        if (isInSweep(paramOf(p, tol), tol) && arc.isInSweep(arc.paramOf(p, tol), tol))
            common.push_back(p);
    return report(common, numInt, p1, p2);
}

AcGeBoundBlock3d AcGeCircArc3d::orthoBoundBlock() const {
    return arcBounds(center_, refVec_, yAxis(), radius_, startAng_, endAng_);
}

AcGeCircArc3d& AcGeCircArc3d::transformBy(const AcGeMatrix3d& m) {
    // The images of the two in-plane axes carry the new plane; a mirror turns the normal over so that
    // the arc still runs counter-clockwise over its transformed points.
    AcGeVector3d x = m * (refVec_ * radius_);
    // Both images must be taken before any field changes, since yAxis() is computed from the
    // normal and reference vector. The angles stay as they are because they are measured from the
    // transformed reference vector.
    AcGeVector3d y = m * (yAxis() * radius_);
    center_.transformBy(m);
    radius_ = x.length();
    normal_ = x.crossProduct(y).normal();
    refVec_ = x.normal();
    return *this;
}
