#pragma once
// The bending radii and mandrel multiples of the drawing's norm as the data module's service gives
// them; none while the data module did not start.
#include "BarShapeValues.h"

BendingRadiusLookup serviceBendingRadius();
MandrelMultipleLookup serviceMandrelMultiple();
