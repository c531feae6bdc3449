#pragma once
// The circle of a circle bar: vertices 2, 3 and 4 on one circle, segments 2 and 3 two arcs of more
// than a half circle each that make one full turn plus the overlap, which lies about the top.
#include "ge/AcGePoint3d.h"

#include <array>

class AcDbPolyline;

// The centre of segment 2's arc, then the centre plus and minus the radius along x and along y.
std::array<AcGePoint3d, 5> circlePoints(const AcDbPolyline& polyline);

// Lays the circle out again about its centre with the radius (drawing units; 0 keeps the current
// one) and the overlap (drawing units). The hook vertices are left to the caller.
void layOutCircleBar(AcDbPolyline& polyline, double radius, double overlap);
