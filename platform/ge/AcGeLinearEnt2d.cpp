/*
 * Answers 2D questions about lines and segments by asking the 3D curve that the subclass returns
 * from inSpace(). Points going in are lifted into the XY plane and results are converted back with
 * the same plane, while parameters and distances pass through unchanged. Bounds and tolerances are
 * thus applied by the 3D curve alone.
 */
#include "ge/AcGeLinearEnt2d.h"
#include "ge/AcGeLinearEnt3d.h"
#include "ge/AcGePlane.h"

namespace {
// Binding a reference copies nothing, which matters because the plane may not be constructed yet
// when this file's statics are initialised.
const AcGePlane& xy = AcGePlane::kXYPlane;
} // namespace

AcGePoint2d AcGeLinearEnt2d::pointOnLine() const {
    return inSpace().pointOnLine().convert2d(xy);
}

AcGeVector2d AcGeLinearEnt2d::direction() const {
    return inSpace().direction().convert2d(xy);
}

AcGePoint2d AcGeLinearEnt2d::evalPoint(double param) const {
    return inSpace().evalPoint(param).convert2d(xy);
}

double AcGeLinearEnt2d::paramOf(const AcGePoint2d& p) const {
    return inSpace().paramOf(AcGePoint3d(xy, p));
}

bool AcGeLinearEnt2d::isOn(const AcGePoint2d& p, const AcGeTol& tol) const {
    return inSpace().isOn(AcGePoint3d(xy, p), tol);
}

AcGePoint2d AcGeLinearEnt2d::closestPointTo(const AcGePoint2d& p, const AcGeTol& tol) const {
    return inSpace().closestPointTo(AcGePoint3d(xy, p), tol).convert2d(xy);
}

double AcGeLinearEnt2d::distanceTo(const AcGePoint2d& p, const AcGeTol& tol) const {
    return inSpace().distanceTo(AcGePoint3d(xy, p), tol);
}

bool AcGeLinearEnt2d::isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
    return inSpace().isParallelTo(other.inSpace(), tol);
}

bool AcGeLinearEnt2d::isPerpendicularTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
    return inSpace().isPerpendicularTo(other.inSpace(), tol);
}

bool AcGeLinearEnt2d::isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
    return inSpace().isColinearTo(other.inSpace(), tol);
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& point,
                                    const AcGeTol& tol) const {
    AcGePoint3d common;
    // The caller's point is left untouched when the curves do not meet.
    if (!inSpace().intersectWith(other.inSpace(), common, tol))
        return false;
    point = common.convert2d(xy);
    return true;
}
