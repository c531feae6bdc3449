#pragma once
// The hook lengths of the drawing's norm as the data module's service gives them; none (length,
// offset and leg 0) while the data module did not start.
#include "BarShapeValues.h"

HookLengthLookup serviceHookLength();
