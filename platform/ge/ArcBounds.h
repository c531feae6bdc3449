#pragma once
#include "ge/AcGeBoundBlock3d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

// The world-axis-aligned box of the arc center + (xAxis cos t + yAxis sin t) * radius for t from
// `from` up to `to`: a circle's arc, or the arc of the ellipse that an affine map makes of one (its
// axes then of any length and angle). Found exactly, from its ends and, along each world axis, the
// points where it turns back that lie within the sweep.
AcGeBoundBlock3d arcBounds(const AcGePoint3d& center, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                           double radius, double from, double to);
