#pragma once
#include "ge/AcGe.h"
#include "ge/AcGePoint3d.h"

#include <numbers>

class AcGeBoundBlock3d;
class AcGeLinearEnt3d;
class AcGeMatrix3d;
class AcGePlane;

// A circular arc in space. It runs counter-clockwise about its normal from startAng to endAng
// (endAng > startAng, at most a full turn more); angles and parameters are radians measured from
// the reference vector. Where no reference vector is given it is the arbitrary-axis X direction of
// the normal, as for an arc entity of a drawing.
class AcGeCircArc3d {
public:
    static constexpr double kFullTurn = 2.0 * std::numbers::pi;

    AcGeCircArc3d() = default;
    // A full circle.
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                  double radius, double startAng = 0.0, double endAng = kFullTurn);
    // From start through the middle point to end; the normal makes the turn counter-clockwise.
    AcGeCircArc3d(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end);

    AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
    AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                       double radius, double startAng, double endAng);
    // Points on one line leave the arc as it was (error kLinearlyDependentArg1Arg2Arg3).
    AcGeCircArc3d& set(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end);
    AcGeCircArc3d& set(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end,
                       AcGe::ErrorCondition& error);
    AcGeCircArc3d& setCenter(const AcGePoint3d& center);
    AcGeCircArc3d& setRadius(double radius);
    AcGeCircArc3d& setAngles(double startAng, double endAng);
    AcGeCircArc3d& setAxes(const AcGeVector3d& normal, const AcGeVector3d& refVec);

    AcGePoint3d center() const { return center_; }
    AcGeVector3d normal() const { return normal_; }
    AcGeVector3d refVec() const { return refVec_; }
    double radius() const { return radius_; }
    double startAng() const { return startAng_; }
    double endAng() const { return endAng_; }
    AcGePoint3d startPoint() const { return evalPoint(startAng_); }
    AcGePoint3d endPoint() const { return evalPoint(endAng_); }
    bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const;
    void getPlane(AcGePlane& plane) const;

    AcGePoint3d evalPoint(double param) const;
    // The angle of the point about the centre. Outside the arc it is given on the side of the nearer
    // end: below startAng before the start, above endAng after the end.
    double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    double distanceTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const;
    // Points common to both within their bounds; a touching line or arc meets in one point.
    // Arcs on one circle share no isolated points and report none.
    bool intersectWith(const AcGeLinearEnt3d& line, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    bool intersectWith(const AcGeCircArc3d& arc, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    // The world-axis-aligned box around the arc.
    AcGeBoundBlock3d orthoBoundBlock() const;

    AcGeCircArc3d& transformBy(const AcGeMatrix3d& m);

private:
    AcGeVector3d yAxis() const { return normal_.crossProduct(refVec_); }
    bool isInSweep(double param, const AcGeTol& tol) const;

    AcGePoint3d center_;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
    AcGeVector3d refVec_ = AcGeVector3d::kXAxis;
    double radius_ = 1.0;
    double startAng_ = 0.0;
    double endAng_ = kFullTurn;
};
