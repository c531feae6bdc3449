#pragma once
#include <optional>
#include <vector>

class AcDbCurve;

// The curve's parameters at distances along it, given in ascending order; none for a distance off
// the curve. A polyline is walked once along with the distances: asked for each, it would walk its
// segments from the start every time.
std::vector<std::optional<double>> paramsAtDistances(const AcDbCurve& curve, const std::vector<double>& distances);
