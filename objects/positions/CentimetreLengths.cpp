#include "CentimetreLengths.h"

#include "NumberText.h"

#include <climits>
#include <cmath>

int roundToCentimetres(double millimetres)
{
    return textToInt(doubleToString(millimetres / 10.0, 0, 0)) * 10;
}

int truncateToCentimetres(double millimetres)
{
    // A sum that no int holds comes only from a broken record; it must not be undefined.
    if (!std::isfinite(millimetres) || std::fabs(millimetres) >= static_cast<double>(INT_MAX))
        return 0;
    return static_cast<int>(millimetres) / 10 * 10;
}
