#pragma once
// Reading a bar shape's polyline by segment, as the length, text and bending-data computations do.
#include "ge/AcGeCircArc3d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

#include <vector>

class AcDbPolyline;

int vertexCount(const AcDbPolyline& polyline);
AcGePoint3d vertexAt(const AcDbPolyline& polyline, int index);
double bulgeAt(const AcDbPolyline& polyline, int index);
bool isArcSegment(const AcDbPolyline& polyline, int index);
// The first segment the point lies on; -1 for none.
int segmentIndexAtPoint(const AcDbPolyline& polyline, const AcGePoint3d& point);
// 0 for a straight segment, 1 for any other, as the placement editors ask.
int segmentElementType(const AcDbPolyline& polyline, int index);
// From vertex i to vertex i + 1.
AcGeVector3d segmentVector(const AcDbPolyline& polyline, int index);
// The circle of arc segment i; a clockwise arc turns about -Z.
AcGeCircArc3d segmentArc(const AcDbPolyline& polyline, int index);
// The bar segments 2 .. n-4 that have a length: a zero-length piece has no direction of its own.
std::vector<int> barSegmentsWithLength(const AcDbPolyline& polyline);
void setVertexAt(AcDbPolyline& polyline, int index, const AcGePoint3d& point);
// Appends every vertex of from, with its bulge, to to.
void appendVertices(const AcDbPolyline& from, AcDbPolyline& to);
// Counter-clockwise from the world x axis about Z, in [0, 2π).
double directionAngle(const AcGeVector3d& direction);
