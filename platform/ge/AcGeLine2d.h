/*
 * Wraps a 3D line and exposes it to the base class through inSpace(), so the inherited 2D queries
 * run on that line without bounds.
 */
#pragma once
#include "ge/AcGeLine3d.h"
#include "ge/AcGeLinearEnt2d.h"

// An unbounded line in the plane.
class AcGeLine2d : public AcGeLinearEnt2d {
public:
    AcGeLine2d() = default;
    AcGeLine2d(const AcGePoint2d& point, const AcGeVector2d& vector);
    AcGeLine2d(const AcGePoint2d& p1, const AcGePoint2d& p2);

    AcGeLine2d& set(const AcGePoint2d& point, const AcGeVector2d& vector);
    AcGeLine2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2);

protected:
    const AcGeLinearEnt3d& inSpace() const override { return line_; }

private:
    AcGeLine3d line_;
};
