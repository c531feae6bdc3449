#pragma once
// Where the length text of a hook stands. A hook is short beside its text, so that at its own place
// beside the leg the text may reach over the bar the hook hangs on; there it moves along the leg's
// line, to either side of it, to the nearest place where no line of the shape comes near it.
#include "BarShapeValues.h"

#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

#include <vector>

class AcDbPolyline;

// A segment text's box: centred on a point, running along a unit direction.
struct SegmentTextBox {
    AcGePoint3d centre;
    AcGeVector3d direction;
    double width = 0.0;
    double height = 0.0;
};

// The centre of hook leg i's text. own is the text at its own place, toText the step from its base
// point on the leg's line to its centre there. The own centre when it is clear, or when no place
// within the text's reach along the leg is.
AcGePoint3d hookTextCentre(const AcDbPolyline& polyline, int index, const BarShapeValues& shape,
                           const SegmentTextBox& own, const AcGePoint3d& basePoint, const AcGeVector3d& toText);

// The part of the drawing (x and y) where a line can come near the text: round its own place and
// every place along the leg's line, as far as a box with its clearance reaches from its centre.
struct TextWindow {
    AcGePoint2d low;
    AcGePoint2d high;
};

// Points along every segment of the shape, no further apart than the step, where the segment can
// pass through the window: a line that passes a box by less than half a step beyond the clearance
// shows with one of them. Only the runs of a segment near the window are walked, so that a bar of
// a kilometre costs what one of a metre does.
std::vector<AcGePoint3d> pointsNearText(const AcDbPolyline& polyline, double step, const TextWindow& window);
