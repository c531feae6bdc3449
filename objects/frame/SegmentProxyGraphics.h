#pragma once
// The graphics a drawing keeps for a polyline of ours whose class a reader does not have: each
// segment by itself, a straight one as a line, an arc as an arc through its middle; a segment of no
// length draws nothing.
class AcDbPolyline;
class AcGiWorldDraw;

void drawSegmentBySegment(const AcDbPolyline& polyline, AcGiWorldDraw* worldDraw);
