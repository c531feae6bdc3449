#pragma once
// The hooks of the drawing's norm as the data module's service gives them; none (length, offset
// and leg 0) while the data module did not start.
#include "BarShapeValues.h"

HookLengthLookup serviceHookLength();

// How far a 90-degree hook of a closed stirrup starts beyond the corner, in drawing units at scale
// 1:1 ("hookOffset" of the bar shapes' geometry table); 0 without the data module.
double serviceHookOffset();
