#pragma once
// The grips and stretch points of a bar shape or a placed bar and how a vertex grip moves. A bar
// has a grip on each bar vertex (grip g stands for vertex g + 2); a circle bar has its centre and
// its four quarter points.
#include "ge/AcGePoint3dArray.h"
#include "ge/AcGeVector3d.h"

class AcDbPolyline;

AcGePoint3dArray shapeGripPoints(const AcDbPolyline& polyline, bool circleBar);
// A circle bar stretches by its centre, a bar by its bar vertices.
AcGePoint3dArray shapeStretchPoints(const AcDbPolyline& polyline, bool circleBar);

// Moves the bar vertex of the grip by the offset unless it would come closer than the distance to
// one of its neighbouring vertices; false when it stays.
bool moveBarVertex(AcDbPolyline& polyline, int grip, const AcGeVector3d& offset, double closest);

// Moves every vertex of the polyline by the offset's x and y.
void moveAllVertices(AcDbPolyline& polyline, const AcGeVector3d& offset);
