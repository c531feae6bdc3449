#pragma once
// The cut length, extent, radius and angle of one segment of a bar shape's polyline (segment i
// runs from vertex i to i + 1; 0 and n-2 are the hook legs, 1 and n-3 the hooks' connecting pieces,
// 2 .. n-4 the bar). Lengths are millimetres in whole centimetres.
#include "BarShapeValues.h"

#include "ge/AcGeVector3d.h"

class AcDbPolyline;

// What a bend between two straight pieces takes off each of them (drawing units). Bends up to a
// right angle are measured to the corner and take nothing.
double bendDeduction(const AcGeVector3d& incoming, const AcGeVector3d& outgoing, const BarShapeValues& shape,
                     const BendingRadiusLookup& bendingRadius);

// The length the bar is cut to along segment i: hook legs their stored lengths, connecting pieces
// 0, the running-metre segment kRunningMeterLength, straight pieces less their bend deductions,
// arcs their length.
int segmentCutLength(const AcDbPolyline& polyline, int index, const BarShapeValues& shape,
                     const BendingRadiusLookup& bendingRadius);

// The drawn length along segment i; 0 for an index past the segments.
int segmentLengthAlong(const AcDbPolyline& polyline, int index, int unit);

// The room segment i takes for bar spacing: an arc of more than a half circle its diameter, any
// other arc its chord, a straight piece its length.
int segmentLengthForGrid(const AcDbPolyline& polyline, int index, int unit);

// The radius (mm, whole centimetres) of a bending arc: bar segments of bars, segment 3 of a circle
// bar; 0 for anything else.
int segmentRadius(const AcDbPolyline& polyline, int index, const BarShapeValues& shape);

// The signed included angle (radians) of segment i; the whole turn for the first arc of a circle bar.
double segmentAngle(const AcDbPolyline& polyline, int index, const BarShapeValues& shape);

bool hasArcSegment(const AcDbPolyline& polyline);
