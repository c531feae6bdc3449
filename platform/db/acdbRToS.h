#pragma once
#include "rx/Adesk.h"

#include <string>

// Linear unit modes of the host's real-to-text conversion; the modules use decimal only.
namespace AcDbUnits {
constexpr int kDecimal = 2;
}

// The platform's one number-to-text rule (formatFixed) in the host's decimal form: `precision`
// digits after the point, exact halves rounded away from zero, no "-0"; the value counts as its 15
// significant decimal digits, so 2.675 (stored as 2.67499999...) gives 2.68.
// Answers false for a precision outside 0..15, a value that is not finite, or one of 1e15 or more
// (whose 15 digits all lie before the point).
bool formatDecimal(double value, int precision, std::wstring& text);

// The host's call: writes into `out` (room for kRToSMaxLength characters and the terminator) and
// answers RTNORM, or RTERROR with an empty text for another unit or when formatDecimal refuses.
constexpr int kRToSMaxLength = 40;
int acdbRToS(double value, int unit, int precision, ACHAR* out);

// The way back: a decimal number (unit 2, or -1 for the drawing's, which is decimal here) with a
// point as its decimal sign, blanks around it allowed. RTNORM, or RTERROR for anything else.
int acdbDisToF(const ACHAR* text, int unit, double* value);
