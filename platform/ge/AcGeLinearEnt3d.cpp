/*
 * Implements projection, distance and intersection once for straight curves, bounded or not. Work
 * is done on the unbounded line first; the subclass then limits the result through clampParam or
 * isInBounds.
 */
#include "ge/AcGeLinearEnt3d.h"
#include "ge/AcGeMatrix3d.h"

double AcGeLinearEnt3d::paramOf(const AcGePoint3d& p) const {
    double lengthSqrd = vector_.lengthSqrd();
    // A curve of no length has just its origin, so parameter 0 stands for it and the division is
    // avoided.
    if (lengthSqrd == 0.0)
        return 0.0;
    return (p - origin_).dotProduct(vector_) / lengthSqrd;
}

bool AcGeLinearEnt3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
    return closestPointTo(p, tol).isEqualTo(p, tol);
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGePoint3d& p, const AcGeTol&) const {
    return evalPoint(clampParam(paramOf(p)));
}

double AcGeLinearEnt3d::distanceTo(const AcGePoint3d& p, const AcGeTol& tol) const {
    return closestPointTo(p, tol).distanceTo(p);
}

bool AcGeLinearEnt3d::isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
    return vector_.isParallelTo(other.vector_, tol);
}

bool AcGeLinearEnt3d::isPerpendicularTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
    return vector_.isPerpendicularTo(other.vector_, tol);
}

bool AcGeLinearEnt3d::isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
    if (!isParallelTo(other, tol))
        return false;
    AcGePoint3d p = other.origin_;
    // Evaluates the unclamped foot, so a segment counts as colinear with another that lies beyond
    // its ends.
    return evalPoint(paramOf(p)).isEqualTo(p, tol);
}

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& point,
                                    const AcGeTol& tol) const {
    if (isParallelTo(other, tol) || vector_.isZeroLength(tol) || other.vector_.isZeroLength(tol))
        return false;
    // Closest points of the two unbounded lines origin + s u and other.origin + t v; the cross
    // products keep nearly parallel lines accurate where the normal equations cancel.
    const AcGeVector3d& u = vector_;
    const AcGeVector3d& v = other.vector_;
    AcGeVector3d w = other.origin_ - origin_;
    AcGeVector3d uxv = u.crossProduct(v);
    double denominator = uxv.lengthSqrd();
    // With u = (2,0) from (0,0) and v = (0,4) from (1,-1), s is 4 * 8 / 64 = 0.5 and t is 2 * 8 /
    // 64 = 0.25; both give (1,0).
    double s = w.crossProduct(v).dotProduct(uxv) / denominator;
    double t = w.crossProduct(u).dotProduct(uxv) / denominator;
    AcGePoint3d onThis = evalPoint(s);
    AcGePoint3d onOther = other.evalPoint(t);
    // In space the two closest points differ when the lines are skew, so they must coincide before
    // the bounds are looked at.
    if (!onThis.isEqualTo(onOther, tol) || !isInBounds(s, tol) || !other.isInBounds(t, tol))
        return false;
    point = onThis;
    return true;
}

void AcGeLinearEnt3d::setOriginAndVector(const AcGePoint3d& origin, const AcGeVector3d& vector) {
    origin_ = origin;
    vector_ = vector;
}

void AcGeLinearEnt3d::transformDefinitionBy(const AcGeMatrix3d& m) {
    origin_.transformBy(m);
    vector_.transformBy(m);
}
