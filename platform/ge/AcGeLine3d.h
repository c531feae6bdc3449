/*
 * Supplies the unbounded case of a straight curve: both bounds hooks let any parameter through, so
 * the base class projects points without clamping and accepts crossings anywhere along the line.
 */
#pragma once
#include "ge/AcGeLinearEnt3d.h"

// An unbounded line.
class AcGeLine3d : public AcGeLinearEnt3d {
public:
    AcGeLine3d() = default;
    AcGeLine3d(const AcGePoint3d& point, const AcGeVector3d& vector) : AcGeLinearEnt3d(point, vector) {}
    AcGeLine3d(const AcGePoint3d& p1, const AcGePoint3d& p2) : AcGeLinearEnt3d(p1, p2 - p1) {}

    AcGeLine3d& set(const AcGePoint3d& point, const AcGeVector3d& vector);
    AcGeLine3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2);
    AcGeLine3d& transformBy(const AcGeMatrix3d& m);

    bool isInBounds(double, const AcGeTol& = AcGeContext::gTol) const override { return true; }

protected:
    double clampParam(double param) const override { return param; }
};
