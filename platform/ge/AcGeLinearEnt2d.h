#pragma once
#include "ge/AcGePoint2d.h"

class AcGeLinearEnt3d;

// A straight curve in the plane: evalPoint(t) = origin + t * vector, bounded by the subclass.
// The work is done by the same curve in the XY plane of space.
class AcGeLinearEnt2d {
public:
    virtual ~AcGeLinearEnt2d() = default;

    AcGePoint2d pointOnLine() const;
    // Unit direction.
    AcGeVector2d direction() const;
    AcGePoint2d evalPoint(double param) const;
    double paramOf(const AcGePoint2d& p) const;
    bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePoint2d closestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    double distanceTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;

    bool isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    // The single common point of both within their bounds; parallel lines have none.
    bool intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& point,
                       const AcGeTol& tol = AcGeContext::gTol) const;

protected:
    AcGeLinearEnt2d() = default;
    AcGeLinearEnt2d(const AcGeLinearEnt2d&) = default;
    AcGeLinearEnt2d& operator=(const AcGeLinearEnt2d&) = default;
    virtual const AcGeLinearEnt3d& inSpace() const = 0;
    friend class AcGeCircArc2d;
};
