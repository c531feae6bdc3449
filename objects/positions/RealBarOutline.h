#pragma once
// The real outline of a bar shape: the bar as it is bent, each corner rounded by the bending radius
// of the norm and each hook bent round its own bend. The shape keeps it as a hidden polyline in
// model space, which the drawing check measures.
#include "BarShapeValues.h"

#include "db/AcDbObjectId.h"
#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeLineSeg3d.h"

#include <vector>

class AcDbPolyline;
class QZTRPosHeraus;

struct OutlineElement {
    bool isArc = false;
    AcGeLineSeg3d line;
    // Counter-clockwise about +Z.
    AcGeCircArc3d arc;
    // Of the bar's run along an arc: positive when it runs counter-clockwise.
    double bulge = 0.0;
};

// The lines and arcs of the outline of a shape's polyline, in order along the bar. A bend that does
// not fit leaves its corner sharp; a hook that does not fit is drawn from the polyline's own hook
// vertices. Pieces of no length are left out.
std::vector<OutlineElement> realOutlineElements(const AcDbPolyline& polyline, const BarShapeValues& shape,
                                                const BendingRadiusLookup& bendingRadius,
                                                const HookLengthLookup& hookLength);

// Rebuilds the outline of the shape from its polyline into a new hidden polyline, erases the old one
// and gives the new id back. The old outline stays (and the id with it) when the new one cannot be
// made or the old one cannot be opened.
void updateRealPoly(const QZTRPosHeraus& shape, const AcDbPolyline& polyline, AcDbObjectId& outlineId);
