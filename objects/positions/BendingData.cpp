/*
 * Turns a bar's polyline into the ordered list of lengths, radii and angles for bending, and
 * divides a running metre into stock bars. A straight piece carries the bend at its end, while an
 * arc carries its own sweep, so a bend right after an arc needs an element of its own with value
 * 0. The three arrays of BendingElements run in parallel and must grow and shrink together. Signs
 * and circle arcs are settled on a local list before it joins the caller's.
 */
#include "BendingData.h"

#include "BarSegmentLengths.h"
#include "PolylineSegments.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "db/AcDbPolyline.h"

namespace {

// Counter-clockwise from one direction to the other, in degrees up to 180 (a clockwise bend is
// negative).
double bendAngle(const AcGeVector3d& from, const AcGeVector3d& to)
{
    double degrees = from.angleTo(to, AcGeVector3d::kZAxis) * 180.0 / kKobarPi;
    // 270 degrees becomes -90; exactly 180 stays positive.
    if (isGreaterDouble(degrees, 180.0))
        degrees -= 360.0;
    return degrees;
}

void append(BendingElements& elements, double value, double angle, bool arc)
{
    elements.values.append(value);
    elements.angles.append(angle);
    elements.arcFlags.append(arc ? 1 : 0);
}

// The direction a segment starts in: its own for a straight piece, its start tangent for an arc.
AcGeVector3d startDirection(const AcDbPolyline& polyline, int index, int unit)
{
    if (isArcSegment(polyline, index))
        return arcParameter(segmentArc(polyline, index), unit).startTangent;
    return segmentVector(polyline, index);
}

void makeFirstBendPositive(BendingElements& elements)
{
    for (int i = 0; i < elements.angles.length(); ++i) {
        if (isEqualDouble(elements.angles[i], 0.0))
            continue;
        // Flips every angle, not just the first, so that the bends keep turning the same way
        // relative to each other: 0, -90, 45 becomes 0, 90, -45.
        if (elements.angles[i] < 0.0)
            for (int j = 0; j < elements.angles.length(); ++j)
                elements.angles[j] = -elements.angles[j];
        return;
    }
}

// The two arcs a circle bar is drawn with are one bend of the machine.
void joinCircleArcs(BendingElements& elements, bool firstHook)
{
    // A first hook occupies element 0 and moves the arcs up by one. Doubling the first angle
    // relies on two equal arcs in succession: two of 180 degrees become one of 360 with the same
    // radius.
    const int first = firstHook ? 1 : 0;
    if (elements.angles.length() <= first + 1)
        return;
    elements.angles[first] *= 2.0;
    elements.values.removeAt(first + 1);
    elements.angles.removeAt(first + 1);
    elements.arcFlags.removeAt(first + 1);
}

} // namespace

ArcParameter arcParameter(const AcGeCircArc3d& arc, int unit)
{
    ArcParameter result;
    const AcGePoint3d center = arc.center();
    AcGeVector3d startRadial = arc.startPoint() - center;
    AcGeVector3d endRadial = arc.endPoint() - center;
    result.radius = startRadial.length() * unit;
    result.clockwise = isLessDouble(arc.normal().z, 0.0);
    if (result.clockwise) {
        // Measured counter-clockwise from end to start, then negated: an arc running clockwise
        // from 90 to 0 degrees gives -90. The tangents are the radials turned a quarter in the
        // direction of travel.
        result.sweptAngle = -endRadial.angleTo(startRadial, AcGeVector3d::kZAxis);
        startRadial.rotateBy(-kKobarPi / 2.0, AcGeVector3d::kZAxis);
        endRadial.rotateBy(-kKobarPi / 2.0, AcGeVector3d::kZAxis);
    } else {
        result.sweptAngle = startRadial.angleTo(endRadial, AcGeVector3d::kZAxis);
        startRadial.rotateBy(kKobarPi / 2.0, AcGeVector3d::kZAxis);
        endRadial.rotateBy(kKobarPi / 2.0, AcGeVector3d::kZAxis);
    }
    result.startTangent = startRadial;
    result.endTangent = endRadial;
    return result;
}

void appendBendingElements(const AcDbPolyline& polyline, const BarShapeValues& shape,
                           const BendingRadiusLookup& bendingRadius, BendingElements& elements)
{
    const int n = vertexCount(polyline);
    // Segment 0 is the first hook's leg, segment n - 2 the second's, and the bar itself runs from
    // 2 to n - 4; six vertices are the fewest that leave it one segment.
    if (n < 6)
        return;
    // Collected apart because elements may already hold other bars, whose signs must not be
    // flipped along with this one's.
    BendingElements bar;
    const int lastBar = n - 4;
    const bool secondHook = shape.secondHook > kHookNone;
    const AcGeVector3d secondLeg = segmentVector(polyline, n - 2);
    if (shape.firstHook > kHookNone)
        append(bar, shape.firstLength, bendAngle(segmentVector(polyline, 0), startDirection(polyline, 2, shape.unit)),
               false);
    for (int e = 2; e <= lastBar; ++e) {
        const bool last = e == lastBar;
        if (!isArcSegment(polyline, e)) {
            const AcGeVector3d direction = segmentVector(polyline, e);
            double angle = 0.0;
            if (!last)
                angle = bendAngle(direction, startDirection(polyline, e + 1, shape.unit));
            else if (secondHook)
                angle = bendAngle(direction, secondLeg);
            append(bar, segmentCutLength(polyline, e, shape, bendingRadius), angle, false);
            continue;
        }
        const ArcParameter arc = arcParameter(segmentArc(polyline, e), shape.unit);
        append(bar, arc.radius, arc.sweptAngle * 180.0 / kKobarPi, true);
        // The second hook's bend is added whatever its angle, whereas between bar segments a
        // smooth transition adds no element.
        if (last && secondHook) {
            append(bar, 0.0, bendAngle(arc.endTangent, secondLeg), false);
            continue;
        }
        const double kink = last ? 0.0 : bendAngle(arc.endTangent, startDirection(polyline, e + 1, shape.unit));
        if (!isEqualDouble(kink, 0.0))
            append(bar, 0.0, kink, false);
    }
    // The bend into this leg already stands on the element before it, so its own angle is 0.
    if (secondHook)
        append(bar, shape.secondLength, 0.0, false);
    makeFirstBendPositive(bar);
    if (shape.posType == kPosTypeCircleBar)
        joinCircleArcs(bar, shape.firstHook > kHookNone);
    elements.values.append(bar.values);
    elements.angles.append(bar.angles);
    elements.arcFlags.append(bar.arcFlags);
}

void splitRunningMeter(int runLength, int baseLength, AcArray<int>& pieces, AcArray<int>& lengths)
{
    if (baseLength <= 0) {
        if (runLength > 0) {
            pieces.append(1);
            lengths.append(runLength);
        }
        return;
    }
    // A run of 25000 on a base of 12000 gives 2 bars of 12000 and 1 of 1000. A run of 0 adds
    // nothing.
    const int fullBars = runLength / baseLength;
    const int rest = runLength % baseLength;
    if (fullBars > 0) {
        pieces.append(fullBars);
        lengths.append(baseLength);
    }
    if (rest > 0) {
        pieces.append(1);
        lengths.append(rest);
    }
}
