#pragma once
// The drawing check of a bar shape: places where the bar cannot be bent as drawn.
#include "BarShapeValues.h"

#include "ge/AcGePoint3d.h"

#include <vector>

class AcDbPolyline;

// Both ends of every straight piece of the real outline between its hook bends that is shorter
// than the norm's shortest straight length behind a bend, and the free end of every hook shorter
// than the norm's hook.
std::vector<AcGePoint3d> barErrorPoints(const AcDbPolyline& shape, const AcDbPolyline& outline,
                                        const BarShapeValues& values, const MandrelMultipleLookup& mandrelMultiple,
                                        const HookLengthLookup& hookLength);
