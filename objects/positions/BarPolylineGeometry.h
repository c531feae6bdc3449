#pragma once
// Geometry of a bar polyline (a bar shape or a placed bar) that the shape and its placements
// share: the bar's direction at a segment end, whether the bar closes, and the circle of a
// circle bar, whose segments 2 and 3 are two arcs that make one turn plus the lap.
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

#include <array>

class AcDbPolyline;

// A coordinate system a bar is laid out in, mirrored when its z axis points down.
struct BarSystem {
    AcGeMatrix3d matrix;
    bool mirrored = false;
};

BarSystem barSystemOf(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis);

// Gives `to` the vertices of `from` carried from one system into the other, as many as `from`
// has; an arc turns the other way when one of the systems is mirrored against the other.
void carryVertices(const AcDbPolyline& from, const BarSystem& fromSystem, AcDbPolyline& to, const BarSystem& toSystem);

// The unit direction of segment index at its end, along the bar; reversed: at its start, pointing
// back. An arc segment's tangent is its radius turned a quarter.
AcGeVector3d barTangentAt(const AcDbPolyline& polyline, int index, bool reversed);
// The bar's start (vertex 2) and end (vertex n - 3) coincide exactly.
bool isBarClosed(const AcDbPolyline& polyline);

// The centre of the circle of segment 2, then the centre plus and minus the radius along x and
// along y.
std::array<AcGePoint3d, 5> circleBarPoints(const AcDbPolyline& polyline);
// Lays vertices 2 to 4 on the circle of the radius about the centre (drawing units), the lap's
// two halves either side of the top; the hook vertices stay.
void layCircleBar(AcDbPolyline& polyline, const AcGePoint3d& centre, double radius, double lap);
