#pragma once
// Along a path of segments (parameter i + t on segment i, t going evenly along it): the parameter
// at a distance from its start. False for a distance before the start or beyond the end; a little
// above rounding past the end counts as the end.
#include <functional>

bool paramAtDistance(unsigned int segments, const std::function<double(unsigned int)>& lengthOf, double dist,
                     double& param);
