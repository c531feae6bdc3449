#include "HookGeometry.h"

#include "ServiceHookLength.h"

#include <cmath>

HookSizes hookSizesOf(const HookLengthLookup& hookLength, int diameter, int hookType, int lengthMode, int givenLength,
                      int unit)
{
    HookSizes sizes;
    if (!hookLength)
        return sizes;
    double offset = 0.0;
    double leg = 0.0;
    sizes.length = hookLength(diameter, hookType, lengthMode, givenLength, offset, leg);
    sizes.offset = offset / unit;
    sizes.leg = leg / unit;
    return sizes;
}

HookSizes withNoNegativeLeg(HookSizes sizes)
{
    if (sizes.leg < 0.0) {
        sizes.offset += sizes.leg;
        sizes.leg = 0.0;
    }
    return sizes;
}

HookSizes lookUpHookSizes(int diameter, int hookType, int lengthMode, int givenLength, int unit)
{
    return withNoNegativeLeg(hookSizesOf(serviceHookLength(), diameter, hookType, lengthMode, givenLength, unit));
}

std::optional<HookVertices> hookVertices(int hookType, const AcGePoint2d& barEnd, const AcGeVector2d& awayFromBar,
                                         double turn, const HookSizes& sizes, double setback)
{
    const double quarter = 2.0 * std::atan(1.0);
    AcGeVector2d direction = awayFromBar;
    HookVertices hook;
    switch (hookType) {
    case kHook90:
        hook.nearBar = barEnd + awayFromBar * setback;
        direction.rotateBy(turn * quarter);
        break;
    case kHook135:
    case kHook180:
        direction.rotateBy(turn * quarter);
        hook.nearBar = barEnd + direction * sizes.offset;
        direction.rotateBy(turn * (hookType == kHook135 ? quarter / 2.0 : quarter));
        break;
    default:
        return std::nullopt;
    }
    hook.freeEnd = hook.nearBar + direction * sizes.leg;
    return hook;
}
