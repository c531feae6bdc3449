#include "db/PathDistance.h"

#include <algorithm>

namespace {
// Distances and parameters closer than this are one.
constexpr double kTolerance = 1e-9;
} // namespace

bool paramAtDistance(unsigned int segments, const std::function<double(unsigned int)>& lengthOf, double dist,
                     double& param)
{
    if (dist < -kTolerance)
        return false;
    double walked = 0.0;
    for (unsigned int i = 0; i < segments; ++i) {
        const double length = lengthOf(i);
        if (dist <= walked + length) {
            param = i + (length > 0.0 ? std::max(dist - walked, 0.0) / length : 0.0);
            return true;
        }
        walked += length;
    }
    if (dist > walked + kTolerance * std::max(walked, 1.0))
        return false;
    param = segments;
    return true;
}
