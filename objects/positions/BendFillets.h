#pragma once
// The bends of a real bar outline: the arc of the bending radius that rounds the corner between
// two pieces of the bar (lines or arcs), trimming both pieces to its tangent points. Every function
// answers whether the bend fits; when it does not, the pieces keep their ends and no bend is made.
//
// Arcs are given counter-clockwise about +Z (normalizeArc); the bulge that comes with an arc says
// which way the bar runs along it (positive: counter-clockwise). The incoming piece comes first.
#include "BarShapeValues.h"

#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeLineSeg3d.h"

// The bending radius in drawing units for a turn of the bar.
struct BendRadius {
    BendingRadiusLookup lookup;
    int diameter = 10;
    // Millimetres per drawing unit, at least 1.
    int unit = 1;

    // 0 without a lookup: there is no bend to draw then.
    double forTurn(double turningAngle) const;
};

// Perpendicular to a direction, on the side of the bisector of a bend.
AcGeVector3d inwardNormal(const AcGeVector3d& along, const AcGeVector3d& bisector);

// The same arc turning counter-clockwise about +Z, starting at angle 0 of its start direction.
void normalizeArc(AcGeCircArc3d& arc);

bool filletLineLine(AcGeLineSeg3d& incoming, AcGeLineSeg3d& outgoing, AcGeCircArc3d& bend, const BendRadius& radius);
bool filletArcLine(AcGeCircArc3d& incoming, double incomingBulge, AcGeLineSeg3d& outgoing, AcGeCircArc3d& bend,
                   const BendRadius& radius);
bool filletLineArc(AcGeLineSeg3d& incoming, AcGeCircArc3d& outgoing, double outgoingBulge, AcGeCircArc3d& bend,
                   const BendRadius& radius);
bool filletArcArc(AcGeCircArc3d& incoming, double incomingBulge, AcGeCircArc3d& outgoing, double outgoingBulge,
                  AcGeCircArc3d& bend, const BendRadius& radius);

// A 180-degree hook: the leg runs back alongside the bar and ends next to it. The bend is a half
// circle whose outside lies on the line from the leg's end across to the bar.
bool filletHookLine180(AcGeLineSeg3d& leg, AcGeLineSeg3d& bar, AcGeCircArc3d& bend, const BendRadius& radius);
// The same where the bar's piece at the hook is an arc; the bar starts with the arc when
// hookAtBarStart, else it ends with it.
bool filletHookArc180(AcGeLineSeg3d& leg, AcGeCircArc3d& bar, double barBulge, bool hookAtBarStart,
                      AcGeCircArc3d& bend, const BendRadius& radius);
