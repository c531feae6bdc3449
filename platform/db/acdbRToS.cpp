/*
 * Converts between doubles and decimal text. On the way out acdbRToS checks the unit and the
 * length and leaves the digits to formatDecimal, which checks the value and the precision. On the
 * way back acdbDisToF narrows the text to ASCII, trims it and parses it, and it writes the result
 * only on success.
 */
#include "db/acdbRToS.h"

#include "db/resbuf.h"
#include "gi/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cwchar>
#include <string>

namespace {
constexpr int kCurrentUnit = -1;
constexpr int kMaxPrecision = 15;
// From here on all 15 significant digits lie before the point.
constexpr double kLargestWithFraction = 1e15;
} // namespace

bool formatDecimal(double value, int precision, std::wstring& text)
{
    text.clear();
    if (!std::isfinite(value) || precision < 0 || precision > kMaxPrecision || std::fabs(value) >= kLargestWithFraction)
        return false;
    const std::string digits = formatFixed(value, precision);
    text.assign(digits.begin(), digits.end());
    return true;
}

int acdbRToS(double value, int unit, int precision, ACHAR* out)
{
    if (out == nullptr)
        return RTERROR;
    // Emptied before the checks, so that each failure below leaves an empty text. With a null
    // buffer nothing is written.
    out[0] = L'\0';
    std::wstring text;
    if (unit != AcDbUnits::kDecimal || !formatDecimal(value, precision, text) ||
        text.size() > static_cast<size_t>(kRToSMaxLength))
        return RTERROR;
    std::wcsncpy(out, text.c_str(), text.size() + 1);
    return RTNORM;
}

int acdbDisToF(const ACHAR* text, int unit, double* value)
{
    if (text == nullptr || value == nullptr || (unit != AcDbUnits::kDecimal && unit != kCurrentUnit))
        return RTERROR;
    // Read as plain ASCII, whatever locale the program runs in.
    std::string digits;
    for (const ACHAR* c = text; *c != L'\0'; ++c) {
        if (*c > 0x7F)
            return RTERROR;
        digits += static_cast<char>(*c);
    }
    const size_t first = digits.find_first_not_of(" \t");
    const size_t last = digits.find_last_not_of(" \t");
    // Text that is empty or holds only spaces and tabs ends here.
    if (first == std::string::npos)
        return RTERROR;
    const char* begin = digits.data() + first;
    const char* end = digits.data() + last + 1;
    double parsed = 0.0;
    // from_chars accepts a leading minus but no plus, so a plus is stepped over: " +2.5 " is
    // trimmed to "+2.5" and read from the 2.
    const std::from_chars_result result = std::from_chars(begin + (*begin == '+' ? 1 : 0), end, parsed);
    // The parse must reach the end, so "12abc" and "1,5" fail. The finite test is needed because
    // from_chars also reads "inf" and "nan".
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(parsed))
        return RTERROR;
    *value = parsed;
    return RTNORM;
}
