#pragma once
// The edges of slope hatching: curves the user joins piece by piece into one polyline, or a point
// marked by a circle, and the shortening of a joined edge from the slope-lines dialog.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

class KOBAR_ArxService;

// How the construction curves of one slope-lines run look.
struct SlopeEdgeLook {
    int colour = 1;
    // Constant width of an edge polyline (drawing units); the guide line has none.
    double width = 0.0;
    // The guide line is drawn above the drawing, the edges below it.
    bool onTop = false;
};

// Joins the edge polyline (when there is one) and the picked line, arc or polyline into a new
// edge polyline in model space. The old edge polyline is erased only when a new one came out;
// the picked curve stays as it was. segments: how many segments the new polyline has; brought:
// how many the picked curve gave. Null when no polyline came out.
AcDbObjectId joinEdgeSegment(AcDbObjectId edgeId, AcDbObjectId pickedId, double tolerance, int& segments,
                             int& brought);

// Shortens the edge polyline to a point the user gives: a new start, or a new end. The id of the
// shortened edge, which replaces the old one; null when the user cancelled or the edge is not a
// polyline (the edge then stays).
AcDbObjectId pickNewEdgeStart(KOBAR_ArxService& service, AcDbObjectId edgeId);
AcDbObjectId pickNewEdgeEnd(KOBAR_ArxService& service, AcDbObjectId edgeId);

// What ended the picking of an edge.
enum class EdgePickEnd { Enter, Keyword, Cancelled };

// Picks curves and joins them into the edge (which may hold an edge polyline already) until the
// user presses Enter or types a keyword; the first prompt is (13, firstPrompt), the following
// ones ask for a further segment. keyword: the global keyword typed.
EdgePickEnd pickEdgeCurves(KOBAR_ArxService& service, int firstPrompt, std::initializer_list<const wchar_t*> keywords,
                           double tolerance, const SlopeEdgeLook& look, AcDbObjectId& edgeId, CString& keyword);

// A copy of the edge polyline in model space, drawn as the look says; null when it cannot be copied.
AcDbObjectId copyEdge(AcDbObjectId edgeId, const SlopeEdgeLook& look);

void eraseEntity(AcDbObjectId id);
