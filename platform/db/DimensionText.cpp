#include "db/DimensionText.h"

#include "db/acdbRToS.h"

#include <cmath>

namespace {
constexpr int kSuppressLeadingZero = 4;
constexpr int kSuppressTrailingZeros = 8;

std::wstring formatNumber(double value, const DimensionTextFormat& format)
{
    if (format.rounding > 0.0)
        value = std::round(value / format.rounding) * format.rounding;
    std::wstring text;
    if (!formatDecimal(value, format.decimals, text))
        return text;
    const size_t point = text.find(L'.');
    if (point != std::wstring::npos) {
        if (format.zeroSuppression & kSuppressTrailingZeros) {
            text.erase(text.find_last_not_of(L'0') + 1);
            if (text.back() == L'.')
                text.pop_back();
        }
        if (format.zeroSuppression & kSuppressLeadingZero) {
            const size_t zero = text.find(L"0.");
            if (zero == 0 || (zero == 1 && text[0] == L'-'))
                text.erase(zero, 1);
        }
        const size_t separator = text.find(L'.');
        if (separator != std::wstring::npos)
            text[separator] = format.decimalSeparator;
    }
    return text;
}

// The value inside its prefix and suffix: `marker` stands for the value, else the affix follows it.
std::wstring framed(const std::wstring& value, const std::wstring& affix, const std::wstring& marker)
{
    const size_t at = affix.find(marker);
    if (at == std::wstring::npos)
        return value + affix;
    return affix.substr(0, at) + value + affix.substr(at + marker.size());
}
} // namespace

std::wstring formatDimensionValue(double measurement, const DimensionTextFormat& format)
{
    std::wstring text = framed(formatNumber(measurement, format), format.post, L"<>");
    if (format.alternateUnits)
        text += L" [" + framed(formatNumber(measurement * format.alternateFactor, format), format.alternatePost, L"[]") +
                L"]";
    return text;
}

std::wstring dimensionShownText(const std::wstring& textOverride, const std::wstring& measuredText)
{
    if (textOverride.empty())
        return measuredText;
    if (textOverride == L" ")
        return L"";
    const size_t at = textOverride.find(L"<>");
    if (at == std::wstring::npos)
        return textOverride;
    return textOverride.substr(0, at) + measuredText + textOverride.substr(at + 2);
}
