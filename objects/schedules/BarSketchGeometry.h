#pragma once
// The geometry of a bar shape's sketch, shared by the bending schedule in the drawing and the PDF
// bending schedule: the outline turned, moved and scaled into its box, the places of the segment
// texts beside it and the marks of the bends that are no multiple of 45 degrees.
#include "db/AcDbPolyline.h"
#include "ge/AcGePoint2d.h"
#include "ge/AcGeVector2d.h"

#include <memory>
#include <optional>

class QZTRPosHeraus;

struct FittedOutline {
    // A copy of the shape's polyline; null for a shape of fewer than 2 vertices.
    std::unique_ptr<AcDbPolyline> polyline;
    // Its extents once fitted, lower left at the origin.
    double width = 0.0;
    double height = 0.0;
};

// The shape's polyline turned so that its longest straight segment (the first of equal ones,
// hooks included) points along +x, or, when every bar segment is an arc, its chord from the first
// to the last vertex; a quarter turn more when it is then taller than wide; moved so that its
// lower left extent point is the origin, and scaled by the limiting side to fit boxWidth x
// boxHeight. A shape without extent (all its vertices on one point) is not scaled.
FittedOutline fitBarOutline(const QZTRPosHeraus& shape, double boxWidth, double boxHeight);

struct SegmentLabelPlace {
    AcGePoint2d point;
    // The direction the text runs in, before it is turned to read from the left or from below.
    AcGeVector2d direction;
};
// Beside segment j of the outline at the gap: a straight segment's text beside its middle, on the
// left of it (seen along it) when the segment label's text side is not 0, else on the right; an
// arc's outside it across its middle, along it; the arcs of a circle bar (segments 2 and 3) below
// and above the circle, along +x.
SegmentLabelPlace segmentLabelPlace(const AcDbPolyline& outline, int j, bool circleBar, bool leftSide, double gap);

struct BendMark {
    AcGePoint2d vertex;
    // The bend measured counter-clockwise from the incoming to the outgoing direction (unit
    // vectors), at most half a turn.
    AcGeVector2d incoming;
    AcGeVector2d outgoing;
    double angle = 0.0;
    // The shorter leg's direction beyond the bend and the side the angle's text lies on.
    AcGeVector2d along;
    AcGeVector2d side;
};
// The mark of bar vertex k (3 to n-4): none when its bend is a multiple of 45 degrees, to within
// 0.05 degrees.
std::optional<BendMark> bendMarkAt(const AcDbPolyline& outline, int k);
