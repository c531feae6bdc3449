#pragma once
// Bar lengths are millimetres in whole centimetres, as benders cut them, held in an int: at most
// kLongestWholeCentimetres either way. A length beyond (of a damaged record, or typed with too many
// digits) takes the longest one an int holds, never a wrapped one; one that is not finite gives 0.
#include <climits>

inline constexpr int kLongestWholeCentimetres = INT_MAX / 10 * 10;

// Nearest centimetre through the host's real-to-text conversion (halves away from zero), as every
// single segment length is kept.
int roundToCentimetres(double millimetres);

// Totals drop the millimetres below the centimetre (truncating toward zero): 1239 gives 1230.
int truncateToCentimetres(double millimetres);

// A count of whole centimetres (typed, or read from a number text) in millimetres.
int centimetresToMillimetres(long long centimetres);

// The sum of two lengths (mm), as the segments of a bar add up.
int addLengths(int length, int more);
