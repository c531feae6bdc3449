/*
 * Wraps a 3D segment and hands it to the base class through inSpace(), so the inherited queries
 * respect its two ends. The end and middle points are evaluated in space and brought back to the
 * plane.
 */
#pragma once
#include "ge/AcGeLineSeg3d.h"
#include "ge/AcGeLinearEnt2d.h"

// The segment in the plane from start (parameter 0) to end (parameter 1).
class AcGeLineSeg2d : public AcGeLinearEnt2d {
public:
    AcGeLineSeg2d() = default;
    AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end);

    AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGePoint2d& end);

    AcGePoint2d startPoint() const { return evalPoint(0.0); }
    AcGePoint2d endPoint() const { return evalPoint(1.0); }
    AcGePoint2d midPoint() const { return evalPoint(0.5); }
    double length() const { return segment_.length(); }

protected:
    const AcGeLinearEnt3d& inSpace() const override { return segment_; }

private:
    AcGeLineSeg3d segment_;
};
