#include "ge/ArcBounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

AcGeBoundBlock3d arcBounds(const AcGePoint3d& center, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                           double radius, double from, double to)
{
    auto at = [&](double t) { return center + (xAxis * std::cos(t) + yAxis * std::sin(t)) * radius; };
    AcGeBoundBlock3d box(at(from), at(to));
    // A sweep of a turn or more passes each turning point; more turns pass the same ones again.
    const double last = std::min(to, from + 2.0 * std::numbers::pi);
    for (unsigned int i = 0; i < 3; ++i) {
        if (xAxis[i] == 0.0 && yAxis[i] == 0.0)
            continue;
        // Along axis i the coordinate turns back at atan2(y_i, x_i) and every half turn from there:
        // at most three times within a turn.
        const double turning = std::atan2(yAxis[i], xAxis[i]);
        const double first = turning + std::ceil((from - turning) / std::numbers::pi) * std::numbers::pi;
        for (int halfTurns = 0; halfTurns < 3; ++halfTurns) {
            const double t = first + halfTurns * std::numbers::pi;
            if (t > last)
                break;
            box.extend(at(t));
        }
    }
    return box;
}
