#pragma once
// The bending radii of the drawing's norm as the data module's service gives them; none (0) while
// the data module did not start.
#include "BarShapeValues.h"

BendingRadiusLookup serviceBendingRadius();
