#pragma once
#include "ge/AcGePoint3d.h"

class AcGeMatrix3d;

// A straight curve: evalPoint(t) = origin + t * vector, bounded to a parameter range by the subclass.
// A line through two points has parameter 0 at the first and 1 at the second.
class AcGeLinearEnt3d {
public:
    virtual ~AcGeLinearEnt3d() = default;

    AcGePoint3d pointOnLine() const { return origin_; }
    // Unit direction.
    AcGeVector3d direction() const { return vector_.normal(); }

    AcGePoint3d evalPoint(double param) const { return origin_ + vector_ * param; }
    // Parameter of the foot of the perpendicular from p on the unbounded line.
    double paramOf(const AcGePoint3d& p) const;
    bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    double distanceTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;

    bool isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    // The single common point of both (within their bounds); parallel or skew lines have none.
    bool intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& point,
                       const AcGeTol& tol = AcGeContext::gTol) const;

    // Whether the point of this parameter lies within the bounds, up to tol.equalPoint() along the line.
    virtual bool isInBounds(double param, const AcGeTol& tol = AcGeContext::gTol) const = 0;

protected:
    AcGeLinearEnt3d() = default;
    AcGeLinearEnt3d(const AcGePoint3d& origin, const AcGeVector3d& vector)
        : origin_(origin), vector_(vector) {}
    // The nearest parameter inside the bounds.
    virtual double clampParam(double param) const = 0;
    double lengthOfUnitParam() const { return vector_.length(); }
    void setOriginAndVector(const AcGePoint3d& origin, const AcGeVector3d& vector);
    void transformDefinitionBy(const AcGeMatrix3d& m);

private:
    AcGePoint3d origin_;
    AcGeVector3d vector_ = AcGeVector3d::kXAxis;
};
