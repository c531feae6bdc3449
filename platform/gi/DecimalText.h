#pragma once
#include <string>

// Fixed-point text of a number for the graphics dumps and the SVG writer, under the platform's one
// rounding rule: the value counts as its 15 significant decimal digits (so 2.675, stored as
// 2.67499999..., gives 2.68 at two decimals), exact halves round away from zero, and no "-0" is
// written. Not-a-number and infinities are written as "nan", "inf" and "-inf".
std::string formatFixed(double value, int decimals);
