#include "gi/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

constexpr int kSignificantDigits = 15;

} // namespace

std::string formatFixed(double value, int decimals) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0.0 ? "-inf" : "inf";
    decimals = std::max(decimals, 0);

    // d.dddddddddddddde+XX: the 15 significant digits and the power of ten of the first, free of
    // the locale's decimal sign.
    char scientific[32];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value),
                                       std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(scientific, static_cast<std::size_t>(written.ptr - scientific));
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);

    // Keep the digits down to the last decimal place and round on the first one dropped.
    const int keep = exponent + decimals + 1;
    if (keep < 0) {
        digits.clear();
    } else if (keep < kSignificantDigits) {
        const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
                digits[static_cast<std::size_t>(i)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++exponent;
            }
        }
    }

    // Digit k stands for 10^(exponent - k); write every place from the integer part's first
    // (or the units) down to the last decimal.
    std::string out;
    const int highestPlace = std::max(exponent, 0);
    bool allZero = true;
    for (int place = highestPlace; place >= -decimals; --place) {
        const int k = exponent - place;
        const char digit =
            (k >= 0 && k < static_cast<int>(digits.size())) ? digits[static_cast<std::size_t>(k)] : '0';
        allZero = allZero && digit == '0';
        if (place == -1)
            out += '.';
        out += digit;
    }
    if (value < 0.0 && !allZero)
        out.insert(out.begin(), '-');
    return out;
}
