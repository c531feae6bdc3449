#pragma once
// Where the length text of a hook stands. A hook is short beside its text, so that at its own place
// beside the leg the text may reach over the bar the hook hangs on; there it moves along the leg's
// line, to either side of it, to the nearest place where no line of the shape comes near it.
#include "BarShapeValues.h"

#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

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
