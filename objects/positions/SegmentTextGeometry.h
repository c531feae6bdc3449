#pragma once
// Where the length text of one segment of a bar shape goes: the side of the segment, the writing
// direction, and the point of the segment a text point belongs to.
#include "BarShapeValues.h"

#include "ge/AcGeLineSeg3d.h"
#include "ge/AcGePoint3d.h"

class AcDbPolyline;

// 0 or 1; 1 is the side the bar turns to after the segment.
int segmentTextSide(const AcDbPolyline& polyline, int index, const BarShapeValues& shape);

// Radians: along a straight segment, along the arc's tangent at the point for an arc.
double segmentTextAngle(const AcDbPolyline& polyline, int index, const AcGePoint3d& point);

// The point of segment i's curve closest to the point. Circle bars measure on their whole circle
// (length types 7 and 8); hook legs over their text's reach.
AcGePoint3d segmentPointForLength(const AcDbPolyline& polyline, int index, int lenType, const AcGePoint3d& point,
                                  const BarShapeValues& shape);

// Whether segment i is a hook leg: the first segment or the last but one.
bool isHookLeg(const AcDbPolyline& polyline, int index);

// The stretch of a hook leg's line that its text belongs to: the leg, reaching 150 mm beyond its
// ends, where its short text fits.
AcGeLineSeg3d hookTextReach(const AcDbPolyline& polyline, int index, const BarShapeValues& shape);
