/*
 * Converts between polyline segments with a bulge and circular arcs, in space and in the plane.
 * Direction is carried by the arc's normal, so the sweep built from a bulge stays positive. The
 * planar conversion borrows the spatial one and rebuilds its arc from three points.
 */
#include "ge/AcGeBulge.h"
#include "ge/AcGePlane.h"

#include <cmath>

AcGeCircArc3d acgeArcFromBulge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                               const AcGeVector3d& planeNormal) {
    AcGeVector3d normal = planeNormal.normal();
    AcGeVector3d chord = end - start;
    double chordLength = chord.length();
    // Both values are divisors below, so the degenerate cases leave first.
    if (bulge == 0.0 || chordLength == 0.0)
        return AcGeCircArc3d(start, normal, normal.perpVector(), 0.0, 0.0, 0.0);
    // The centre lies on the chord's perpendicular bisector, chord * (1 - b^2) / (4b) to the left
    // of the chord: beyond the chord for more than half a turn, to the right when clockwise.
    AcGeVector3d left = normal.crossProduct(chord) / chordLength;
    AcGePoint3d center = start + chord / 2.0 + left * (chordLength * (1.0 - bulge * bulge) / (4.0 * bulge));
    // A chord of length 2 with bulge 1 gives radius 2 * 2 / 4 = 1, the centre at the chord's
    // middle and a sweep of 4 * atan(1), half a turn.
    double radius = chordLength * (1.0 + bulge * bulge) / (4.0 * std::abs(bulge));
    AcGeVector3d arcNormal = bulge > 0.0 ? normal : -normal;
    AcGeVector3d refVec = arcNormal.perpVector();
    double startAng = refVec.angleTo(start - center, arcNormal);
    return AcGeCircArc3d(center, arcNormal, refVec, radius, startAng,
                         startAng + 4.0 * std::atan(std::abs(bulge)));
}

AcGeCircArc2d acgeArcFromBulge(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
    const AcGePlane& xy = AcGePlane::kXYPlane;
    AcGeCircArc3d arc = acgeArcFromBulge(AcGePoint3d(xy, start), AcGePoint3d(xy, end), bulge);
    if (arc.radius() == 0.0)
        return AcGeCircArc2d(start, 0.0);
    // The point halfway along the sweep settles on which side of the chord the arc runs, and so
    // its direction.
    AcGePoint3d middle = arc.evalPoint((arc.startAng() + arc.endAng()) / 2.0);
    return AcGeCircArc2d(start, middle.convert2d(xy), end);
}

double acgeBulgeOfArc(const AcGeCircArc3d& arc, const AcGeVector3d& planeNormal) {
    // A half turn gives tan(pi / 4) = 1. A normal opposed to planeNormal means the arc runs
    // clockwise seen from that side, hence the minus.
    double bulge = std::tan((arc.endAng() - arc.startAng()) / 4.0);
    return arc.normal().dotProduct(planeNormal) < 0.0 ? -bulge : bulge;
}

double acgeBulgeOfArc(const AcGeCircArc2d& arc) {
    double bulge = std::tan((arc.endAng() - arc.startAng()) / 4.0);
    return arc.isClockWise() ? -bulge : bulge;
}
