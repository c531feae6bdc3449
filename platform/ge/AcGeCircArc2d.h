#pragma once
#include "ge/AcGeCircArc3d.h"
#include "ge/AcGePoint2d.h"

class AcGeLinearEnt2d;

// A circular arc in the plane, from startAng to endAng measured from the reference vector:
// counter-clockwise, or clockwise when isClockWise(). The work is done by the same arc in the XY
// plane of space, whose normal is -Z for a clockwise arc.
class AcGeCircArc2d {
public:
    AcGeCircArc2d() = default;
    // A full counter-clockwise circle.
    AcGeCircArc2d(const AcGePoint2d& center, double radius);
    AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAng, double endAng,
                  const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
    // From start through the middle point to end; clockwise when the three points turn clockwise.
    AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& middle, const AcGePoint2d& end);

    AcGeCircArc2d& set(const AcGePoint2d& center, double radius);
    AcGeCircArc2d& set(const AcGePoint2d& center, double radius, double startAng, double endAng,
                       const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
    // Points on one line leave the arc as it was (error kLinearlyDependentArg1Arg2Arg3).
    AcGeCircArc2d& set(const AcGePoint2d& start, const AcGePoint2d& middle, const AcGePoint2d& end);
    AcGeCircArc2d& set(const AcGePoint2d& start, const AcGePoint2d& middle, const AcGePoint2d& end,
                       AcGe::ErrorCondition& error);

    AcGePoint2d center() const;
    double radius() const { return arc_.radius(); }
    double startAng() const { return arc_.startAng(); }
    double endAng() const { return arc_.endAng(); }
    AcGeVector2d refVec() const;
    bool isClockWise() const;
    AcGePoint2d startPoint() const;
    AcGePoint2d endPoint() const;
    bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const { return arc_.isClosed(tol); }

    AcGePoint2d evalPoint(double param) const;
    double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePoint2d closestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    double distanceTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const;
    bool intersectWith(const AcGeLinearEnt2d& line, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    bool intersectWith(const AcGeCircArc2d& arc, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;

private:
    AcGeCircArc2d& take(const AcGeCircArc3d& inSpace);

    AcGeCircArc3d arc_;
};
