#pragma once
// Bar shape polylines for the tests: the bar's vertices with the hook vertices added on its ends as
// a shape without hooks has them, and a bending-radius table.
#include "BarShapeValues.h"

#include "db/AcDbPolyline.h"
#include "ge/AcGePoint2d.h"

#include <cmath>
#include <vector>

struct BarVertex {
    double x;
    double y;
    // Of the segment that leaves the vertex.
    double bulge = 0.0;
};

// Hooks: vertices 0-1 before the bar and n-2..n-1 after it, given or on the bar's ends.
inline void buildShape(AcDbPolyline& polyline, const std::vector<BarVertex>& bar,
                       const std::vector<BarVertex>& firstHook = {}, const std::vector<BarVertex>& secondHook = {})
{
    std::vector<BarVertex> vertices =
        firstHook.empty() ? std::vector<BarVertex>{{bar.front().x, bar.front().y}, {bar.front().x, bar.front().y}}
                          : firstHook;
    vertices.insert(vertices.end(), bar.begin(), bar.end());
    if (secondHook.empty()) {
        vertices.push_back({bar.back().x, bar.back().y});
        vertices.push_back({bar.back().x, bar.back().y});
    } else {
        vertices.insert(vertices.end(), secondHook.begin(), secondHook.end());
    }
    unsigned int index = 0;
    for (const BarVertex& vertex : vertices)
        polyline.addVertexAt(index++, AcGePoint2d(vertex.x, vertex.y), vertex.bulge);
}

// A radius per turn that the tests can tell apart: 4 diameters up to 135 degrees, 5 beyond.
inline double tableBendingRadius(int diameter, double turningAngle)
{
    const double degrees = turningAngle * 45.0 / std::atan(1.0);
    return diameter * (degrees <= 135.0 + 1e-9 ? 4.0 : 5.0);
}
