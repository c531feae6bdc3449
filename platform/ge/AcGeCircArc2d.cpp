/*
 * Implements a planar arc on top of a spatial one in the XY plane: points and vectors are lifted
 * into space, arc_ does the computing, and the results are flattened back. Turning clockwise is
 * not stored on its own but read from the sign of the normal's z. The constructors and the other
 * setters lead to the set that takes angles, where arc_ is written, unless three given points lie
 * on one line.
 */
#include "ge/AcGeCircArc2d.h"
#include "ge/AcGeLinearEnt2d.h"
#include "ge/AcGeLinearEnt3d.h"
#include "ge/AcGePlane.h"

namespace {
const AcGePlane& xy = AcGePlane::kXYPlane;

// Copies only as many points as numInt reports; the others keep the caller's values. any is passed
// through as the return value.
bool flatten(bool any, int numInt, const AcGePoint3d& q1, const AcGePoint3d& q2, AcGePoint2d& p1,
             AcGePoint2d& p2) {
    if (numInt > 0)
        p1 = q1.convert2d(xy);
    if (numInt > 1)
        p2 = q2.convert2d(xy);
    return any;
}
} // namespace

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius) {
    set(center, radius);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAng, double endAng,
                             const AcGeVector2d& refVec, bool isClockWise) {
    set(center, radius, startAng, endAng, refVec, isClockWise);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& middle, const AcGePoint2d& end) {
    set(start, middle, end);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius) {
    return set(center, radius, 0.0, AcGeCircArc3d::kFullTurn);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius, double startAng, double endAng,
                                  const AcGeVector2d& refVec, bool isClockWise) {
    // With the normal at -Z, growing angles run clockwise seen from +Z, so startAng and endAng
    // need no change of sign.
    AcGeVector3d normal = isClockWise ? -AcGeVector3d::kZAxis : AcGeVector3d::kZAxis;
    arc_.set(AcGePoint3d(xy, center), normal, AcGeVector3d(xy, refVec), radius, startAng, endAng);
    return *this;
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& start, const AcGePoint2d& middle,
                                  const AcGePoint2d& end) {
    // This form drops the error; a caller who must know whether the arc changed uses the one
    // below.
    AcGe::ErrorCondition ignored;
    return set(start, middle, end, ignored);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& start, const AcGePoint2d& middle, const AcGePoint2d& end,
                                  AcGe::ErrorCondition& error) {
    AcGeCircArc3d inSpace;
    inSpace.set(AcGePoint3d(xy, start), AcGePoint3d(xy, middle), AcGePoint3d(xy, end), error);
    // arc_ has not been touched yet, so the old arc stays in place.
    if (error != AcGe::kOk)
        return *this;
    return take(inSpace);
}

AcGeCircArc2d& AcGeCircArc2d::take(const AcGeCircArc3d& inSpace) {
    // Re-measure the angles from the X axis, in the arc's own sense of turning.
    double startAng = AcGeVector3d::kXAxis.angleTo(inSpace.startPoint() - inSpace.center(), inSpace.normal());
    // The end is start plus sweep, not a second angleTo, which stays within one turn and could
    // land below the start. A clockwise quarter from (0,1) to (1,0) about the origin gets 3pi/2
    // and 2pi; measured directly, its end would be 0.
    double sweep = inSpace.endAng() - inSpace.startAng();
    bool clockwise = inSpace.normal().z < 0.0;
    return set(inSpace.center().convert2d(xy), inSpace.radius(), startAng, startAng + sweep,
               AcGeVector2d::kXAxis, clockwise);
}

AcGePoint2d AcGeCircArc2d::center() const {
    return arc_.center().convert2d(xy);
}

AcGeVector2d AcGeCircArc2d::refVec() const {
    return arc_.refVec().convert2d(xy);
}

bool AcGeCircArc2d::isClockWise() const {
    // set gives a normal along Z or -Z, so the sign is enough.
    return arc_.normal().z < 0.0;
}

AcGePoint2d AcGeCircArc2d::startPoint() const {
    return arc_.startPoint().convert2d(xy);
}

AcGePoint2d AcGeCircArc2d::endPoint() const {
    return arc_.endPoint().convert2d(xy);
}

AcGePoint2d AcGeCircArc2d::evalPoint(double param) const {
    return arc_.evalPoint(param).convert2d(xy);
}

// The parameter is an angle from refVec in the arc's own sense of turning, as evalPoint takes it.
double AcGeCircArc2d::paramOf(const AcGePoint2d& p, const AcGeTol& tol) const {
    return arc_.paramOf(AcGePoint3d(xy, p), tol);
}

bool AcGeCircArc2d::isOn(const AcGePoint2d& p, const AcGeTol& tol) const {
    return arc_.isOn(AcGePoint3d(xy, p), tol);
}

AcGePoint2d AcGeCircArc2d::closestPointTo(const AcGePoint2d& p, const AcGeTol& tol) const {
    return arc_.closestPointTo(AcGePoint3d(xy, p), tol).convert2d(xy);
}

double AcGeCircArc2d::distanceTo(const AcGePoint2d& p, const AcGeTol& tol) const {
    return arc_.distanceTo(AcGePoint3d(xy, p), tol);
}

double AcGeCircArc2d::length(double fromParam, double toParam, double tol) const {
    return arc_.length(fromParam, toParam, tol);
}

bool AcGeCircArc2d::intersectWith(const AcGeLinearEnt2d& line, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const {
    // These receive the spatial results and are meaningful only up to numInt.
    AcGePoint3d q1, q2;
    bool any = arc_.intersectWith(line.inSpace(), numInt, q1, q2, tol);
    return flatten(any, numInt, q1, q2, p1, p2);
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& arc, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const {
    AcGePoint3d q1, q2;
    bool any = arc_.intersectWith(arc.arc_, numInt, q1, q2, tol);
    return flatten(any, numInt, q1, q2, p1, p2);
}
