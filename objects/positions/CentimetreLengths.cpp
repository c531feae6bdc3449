#include "CentimetreLengths.h"

#include "NumberText.h"

#include <climits>
#include <cmath>

int roundToCentimetres(double millimetres)
{
    // The number texts round the decimal digits they write; away from a half, rounding the number
    // itself gives the same whole centimetres without writing them. Near a half (and for sizes no
    // int holds) the text decides.
    const double centimetres = millimetres / 10.0;
    if (std::fabs(centimetres) < 1e8) {
        const double fraction = std::fabs(centimetres - std::trunc(centimetres));
        if (std::fabs(fraction - 0.5) > 1e-6)
            return static_cast<int>(std::round(centimetres)) * 10;
    }
    return textToInt(doubleToString(centimetres, 0, 0)) * 10;
}

int truncateToCentimetres(double millimetres)
{
    // A sum that no int holds comes only from a broken record; it must not be undefined.
    if (!std::isfinite(millimetres) || std::fabs(millimetres) >= static_cast<double>(INT_MAX))
        return 0;
    return static_cast<int>(millimetres) / 10 * 10;
}
