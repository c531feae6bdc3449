#pragma once
// One bar of a variable-length position is the shape with each variable segment set to that bar's
// length: a straight segment keeps its direction, an arc its included angle, and the rest of the
// bar moves along with the segment's end.
class AcDbPolyline;

// lengthMm is the segment's new length along the bar; unit is millimetres per drawing unit.
void resizeSegment(AcDbPolyline& polyline, int index, double lengthMm, int unit);
