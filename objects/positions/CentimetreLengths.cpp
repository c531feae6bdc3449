#include "CentimetreLengths.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long long kMostCentimetres = kLongestWholeCentimetres / 10;

} // namespace

int roundToCentimetres(double millimetres)
{
    if (!std::isfinite(millimetres))
        return 0;
    // The number texts round the decimal digits they write; away from a half, rounding the number
    // itself gives the same whole centimetres without writing them. Near a half the text decides.
    const double centimetres =
        std::clamp(millimetres / 10.0, -static_cast<double>(kMostCentimetres), static_cast<double>(kMostCentimetres));
    const double fraction = std::fabs(centimetres - std::trunc(centimetres));
    if (std::fabs(fraction - 0.5) > 1e-6)
        return centimetresToMillimetres(std::llround(centimetres));
    return centimetresToMillimetres(textToInt(doubleToString(centimetres, 0, 0)));
}

int truncateToCentimetres(double millimetres)
{
    if (!std::isfinite(millimetres))
        return 0;
    const double whole = std::clamp(std::trunc(millimetres), -static_cast<double>(kLongestWholeCentimetres),
                                    static_cast<double>(kLongestWholeCentimetres));
    return static_cast<int>(static_cast<long long>(whole) / 10 * 10);
}

int centimetresToMillimetres(long long centimetres)
{
    return static_cast<int>(std::clamp(centimetres, -kMostCentimetres, kMostCentimetres) * 10);
}

int addLengths(int length, int more)
{
    const long long longest = kLongestWholeCentimetres;
    return static_cast<int>(std::clamp(static_cast<long long>(length) + more, -longest, longest));
}
