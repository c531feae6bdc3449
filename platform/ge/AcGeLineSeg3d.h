/*
 * Bounds a straight curve by its two ends. The stored vector runs from start to end and is not
 * normalised, so parameter 1 lands on the end, 0.5 on the middle, and the vector's length is the
 * segment's length.
 */
#pragma once
#include "ge/AcGeLinearEnt3d.h"

// The segment from start (parameter 0) to end (parameter 1).
class AcGeLineSeg3d : public AcGeLinearEnt3d {
public:
    AcGeLineSeg3d() = default;
    AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end) : AcGeLinearEnt3d(start, end - start) {}

    AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end);
    AcGeLineSeg3d& transformBy(const AcGeMatrix3d& m);

    AcGePoint3d startPoint() const { return evalPoint(0.0); }
    AcGePoint3d endPoint() const { return evalPoint(1.0); }
    AcGePoint3d midPoint() const { return evalPoint(0.5); }
    double length() const { return lengthOfUnitParam(); }

    bool isInBounds(double param, const AcGeTol& tol = AcGeContext::gTol) const override;

protected:
    double clampParam(double param) const override;
};
