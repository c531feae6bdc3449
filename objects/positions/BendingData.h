#pragma once
// A bar as the bending schedule and the bending machine see it: straight pieces, hooks, arcs and
// bends in order, each with its length or radius (mm) and its angle (degrees), the first bend
// turning positively.
#include "BarShapeValues.h"

#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeVector3d.h"
#include "rx/AcArray.h"

class AcDbPolyline;

struct BendingElements {
    AcArray<double> values;
    AcArray<double> angles;
    // 1 for an arc, 0 for a straight piece, a hook or a pure bend.
    AcArray<int> arcFlags;
};

struct ArcParameter {
    // In the direction of travel.
    AcGeVector3d startTangent;
    AcGeVector3d endTangent;
    // Millimetres, not rounded.
    double radius = 0.0;
    // Radians, negative for a clockwise arc.
    double sweptAngle = 0.0;
    bool clockwise = false;
};

ArcParameter arcParameter(const AcGeCircArc3d& arc, int unit);

// Appends the elements of the bar drawn by the polyline (the shape or one bar of a
// variable-length position).
void appendBendingElements(const AcDbPolyline& polyline, const BarShapeValues& shape,
                           const BendingRadiusLookup& bendingRadius, BendingElements& elements);

// A running metre ordered as stock bars: the count of full bars of the base length, then one bar
// of the rest. Without a base length the run is one bar.
void splitRunningMeter(int runLength, int baseLength, AcArray<int>& pieces, AcArray<int>& lengths);
