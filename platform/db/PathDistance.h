#pragma once
// Along a path of segments through vertices (segment i from vertex i to i + 1 and, on a closed
// path, the last one back to vertex 0; parameter i + t on segment i, t going evenly along it):
// where a parameter lies, and the distances from its start. A little above rounding beyond an
// end counts as the end.
#include <cstddef>
#include <functional>

// None through fewer than two vertices.
unsigned int pathSegments(std::size_t vertices, bool closed);
// The parameters of the path's ends: 0 and its number of segments; false without vertices.
bool pathStartParam(std::size_t vertices, double& param);
bool pathEndParam(std::size_t vertices, bool closed, double& param);
// The segment of a parameter and the t on it; false without vertices or for a parameter off the
// path. A path of one vertex has parameter 0 alone, on segment 0.
bool locatePathParam(std::size_t vertices, bool closed, double param, unsigned int& segment, double& t);
// The distance from the start to the parameter; false where locatePathParam is.
bool distanceAtParam(std::size_t vertices, bool closed, const std::function<double(unsigned int)>& lengthOf,
                     double param, double& dist);
// The parameter at a distance from the start. False for a distance before the start or beyond
// the end.
bool paramAtDistance(unsigned int segments, const std::function<double(unsigned int)>& lengthOf, double dist,
                     double& param);
