#pragma once
#include <string>

// How a dimension writes its measurement: rounded to a multiple of `rounding` (when above 0), with
// `decimals` places under the platform's rounding rule and the given decimal separator; zero
// suppression as the host's DIMZIN bits 4 (leading zero) and 8 (trailing zeros); the prefix and
// suffix of `post` around it ("<>" marks the value, else the whole text follows it); with
// alternate units the value times `alternateFactor` in brackets after it, framed by
// `alternatePost` ("[]" marks the value).
struct DimensionTextFormat {
    int decimals = 2;
    double rounding = 0.0;
    wchar_t decimalSeparator = L'.';
    int zeroSuppression = 0;
    std::wstring post;
    bool alternateUnits = false;
    double alternateFactor = 1.0;
    std::wstring alternatePost;
};

std::wstring formatDimensionValue(double measurement, const DimensionTextFormat& format);

// The text a dimension shows: the measured text when the override is empty, the override with
// "<>" replaced by the measured text, nothing for a single blank, else the override as it is.
std::wstring dimensionShownText(const std::wstring& textOverride, const std::wstring& measuredText);
