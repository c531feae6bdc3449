/*
 * Computes hook shapes, anchorage lengths and bar spacings from bar diameters and table multiples.
 * The functions keep no state and depend only on their arguments; the spacing text is first
 * rounded in millimetres and only then converted to the unit asked for.
 */
#include "ReinforcementRules.h"

#include "GeometryHelpers.h"
#include "NumberText.h"
#include "RealComparisons.h"

#include <algorithm>
#include <cmath>

int hookAngle(int hookType)
{
    switch (hookType) {
    case kHookType90:
        return 90;
    case kHookType135:
        return 135;
    // Any other value, kHookNone included, also answers 180.
    default:
        return 180;
    }
}

double bendingRadius(int diameter, int multiple)
{
    // For diameter 10 and multiple 4 this gives 30: a mandrel radius of 20 plus the bar's 10.
    return (multiple + 2) * 0.5 * diameter;
}

HookDimensions hookDimensions(int diameter, int hookType, int lengthMode, int givenLength, int mandrelMultiple,
                              int normMultiple, int hookMulti)
{
    const double d = diameter;
    // The longer of two lengths wins: diameter 10, mandrel multiple 4 and norm multiple 10 give
    // max(68, 100) = 100.
    const double straightEnd = std::max(0.45 * mandrelMultiple * d + 50.0, static_cast<double>(normMultiple) * d);
    const double outerRadius = (0.5 * mandrelMultiple + 1.0) * d;
    // A quarter circle along the bar axis.
    const double quarter = (outerRadius - diameter / 2) * kKobarPi * 0.5;
    const double arc = hookType == kHookType90 ? quarter : hookType == kHookType135 ? 1.5 * quarter : 2.0 * quarter;

    int length = givenLength;
    if (lengthMode == kHookLengthByNorm)
        length = static_cast<int>(arc + straightEnd - outerRadius);
    else if (lengthMode == kHookLengthByMultiple)
        length = hookMulti * diameter;

    HookDimensions hook;
    // Every mode is rounded up to whole centimetres, a given length too: 109 becomes 110 and 110
    // stays. The leg is computed from the rounded length.
    hook.length = 10 * static_cast<int>(std::ceil(length / 10.0));
    const double h = hook.length;
    if (hookType == kHookType90) {
        hook.offset = 0.0;
        hook.leg = h + outerRadius - quarter + outerRadius;
    } else if (hookType == kHookType135) {
        const double t = std::tan(kKobarPi / 8.0);
        hook.offset = (t + 1.0) * outerRadius;
        hook.leg = h + outerRadius - 1.5 * quarter + t * outerRadius;
    } else {
        hook.offset = 2.0 * outerRadius;
        hook.leg = h + outerRadius - 2.0 * quarter + outerRadius;
    }
    return hook;
}

int anchorageLength(double concreteValue, int steelValue, int diameter, double factor1, double factor2)
{
    // Bars above 32 mm bond less well (η2 = (132 - d) / 100).
    double bondFactor = (132.0 - diameter) / 100.0;
    // The cap applies below 32 mm; a 40 mm bar gets 0.92.
    if (isGreaterDouble(bondFactor, 1.0))
        bondFactor = 1.0;
    // This is a divisor below, so concreteValue must be above zero and the diameter below 132.
    const double bondStrength = bondFactor * 2.25 * concreteValue / 1.5;
    const double centimetres = steelValue * (diameter * 0.25) / bondStrength * factor2 * factor1 / 10.0;
    return 10 * textToInt(doubleToString(centimetres, 0, 0));
}

double minimumSpacing(int diameter)
{
    // Both branches meet at 20 mm with 40; a 25 mm bar needs 50.
    return diameter <= 20 ? diameter + 20.0 : 2.0 * diameter;
}

namespace {

double roundToStep(double x, double step)
{
    const double q = x / step;
    const double whole = std::trunc(q);
    // Halves go up: with step 25, 137 gives 125 and 137.5 gives 150.
    return step * whole + (q - whole >= 0.5 ? step : 0.0);
}

} // namespace

CString spacingText(double spacing, int unitMode, int roundingMode)
{
    double x = spacing;
    if (roundingMode == 1) {
        const double tens = std::trunc(x / 10.0);
        const double fraction = x / 10.0 - tens;
        // The quarter points decide: 122.5 goes down to 120, 123 becomes 125 and 127.5 goes up to
        // 130.
        x = 10.0 * tens + (fraction <= 0.25 ? 0.0 : fraction < 0.75 ? 5.0 : 10.0);
    } else if (roundingMode == 2) {
        x = roundToStep(x, 10.0);
    } else if (roundingMode == 3) {
        x = roundToStep(x, 25.0);
    } else if (roundingMode >= 4) {
        x = roundToStep(x, 50.0);
    }
    if (unitMode == 1) {
        const double centimetres = x / 10.0;
        // The second argument is 1 only when a fraction remains: 125 mm gives 12.5 with 1, 120 mm
        // gives 12 with 0.
        return doubleToString(centimetres, centimetres != std::trunc(centimetres) ? 1 : 0, 0);
    }
    return doubleToString(x, 0, 0);
}
