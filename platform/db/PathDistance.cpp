/*
 * Turns parameters into segments and distances and back, for paths whose segment lengths come from
 * a callback. distanceAtParam finds its segment through locatePathParam and adds up the lengths
 * before it, while paramAtDistance walks the segments until the distance is used up.
 */
#include "db/PathDistance.h"

#include <algorithm>

namespace {
// Distances and parameters closer than this are one.
constexpr double kTolerance = 1e-9;
} // namespace

unsigned int pathSegments(std::size_t vertices, bool closed)
{
    const auto n = static_cast<unsigned int>(vertices);
    return n < 2 ? 0 : (closed ? n : n - 1);
}

bool pathStartParam(std::size_t vertices, double& param)
{
    if (vertices == 0)
        return false;
    param = 0.0;
    return true;
}

bool pathEndParam(std::size_t vertices, bool closed, double& param)
{
    if (vertices == 0)
        return false;
    param = pathSegments(vertices, closed);
    return true;
}

bool locatePathParam(std::size_t vertices, bool closed, double param, unsigned int& segment, double& t)
{
    const unsigned int segments = pathSegments(vertices, closed);
    if (vertices == 0 || param < -kTolerance || param > segments + kTolerance)
        return false;
    param = std::clamp(param, 0.0, static_cast<double>(segments));
    // The end parameter belongs to the last segment, not to one past it: on 3 segments, 3.0 gives
    // segment 2 with t 1.
    segment = segments == 0 ? 0 : std::min(static_cast<unsigned int>(param), segments - 1);
    t = param - segment;
    return true;
}

bool distanceAtParam(std::size_t vertices, bool closed, const std::function<double(unsigned int)>& lengthOf,
                     double param, double& dist)
{
    unsigned int segment = 0;
    double t = 0.0;
    if (!locatePathParam(vertices, closed, param, segment, t))
        return false;
    dist = 0.0;
    for (unsigned int i = 0; i < segment; ++i)
        dist += lengthOf(i);
    // A path of one vertex has no segment to measure, so lengthOf is not called and the distance
    // stays 0.
    if (pathSegments(vertices, closed) > 0)
        dist += t * lengthOf(segment);
    return true;
}

bool paramAtDistance(unsigned int segments, const std::function<double(unsigned int)>& lengthOf, double dist,
                     double& param)
{
    if (dist < -kTolerance)
        return false;
    double walked = 0.0;
    for (unsigned int i = 0; i < segments; ++i) {
        const double length = lengthOf(i);
        if (dist <= walked + length) {
            // With lengths 2 and 4, distance 3 is 1 into segment 1 and gives 1.25. A segment
            // without length answers with its start, which avoids dividing by zero, and a distance
            // just below 0 counts as 0.
            param = i + (length > 0.0 ? std::max(dist - walked, 0.0) / length : 0.0);
            return true;
        }
        walked += length;
    }
    // The tolerance grows with paths longer than 1, as the rounding in the summed lengths does.
    if (dist > walked + kTolerance * std::max(walked, 1.0))
        return false;
    param = segments;
    return true;
}
