#pragma once
// Bar lengths are millimetres in whole centimetres, as benders cut them.

// Nearest centimetre through the host's real-to-text conversion (halves away from zero), as every
// single segment length is kept; a value the conversion refuses gives 0.
int roundToCentimetres(double millimetres);

// Totals drop the millimetres below the centimetre (truncating toward zero): 1239 gives 1230.
int truncateToCentimetres(double millimetres);
