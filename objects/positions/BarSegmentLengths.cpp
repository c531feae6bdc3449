/*
 * Measures single segments of a bar polyline, turning drawing units into millimetres by the unit
 * factor and rounding at the end. segmentCutLength sorts out the special segments by index and bar
 * type first, and sends the rest to the arc length or to the straight length less the deductions
 * of its two bends. The other functions measure what is drawn and take no bend deduction. An index
 * outside the segments generally gives 0.
 */
#include "BarSegmentLengths.h"

#include "CentimetreLengths.h"
#include "PolylineSegments.h"

#include "GeometryHelpers.h"
#include "NumberText.h"
#include "RealComparisons.h"

#include "db/AcDbPolyline.h"

#include <cmath>
#include <optional>

namespace {

bool isDegenerate(const AcGeVector3d& direction)
{
    return isEqualDouble(direction.length(), 0.0);
}

// The bend at a zero-length piece is the bend between the pieces around it, so the search steps
// over such pieces; it stays within the bar segments first..last.
std::optional<AcGeVector3d> nearestDirection(const AcDbPolyline& polyline, int from, int step, int first, int last)
{
    // A neighbouring arc counts with the direction of its chord. Running past first or last means
    // there is no bend on that side.
    for (int j = from; j >= first && j <= last; j += step) {
        const AcGeVector3d direction = segmentVector(polyline, j);
        if (!isDegenerate(direction))
            return direction;
    }
    return std::nullopt;
}

int hookLegLength(int hookLength, int unit)
{
    // The cast keeps the division from truncating: 125 mm at unit 10 gives 12.5 * 10 = 125, where
    // integers would give 120.
    return roundToCentimetres(static_cast<double>(hookLength) / unit * unit);
}

double straightCutLength(const AcDbPolyline& polyline, int index, const BarShapeValues& shape,
                         const BendingRadiusLookup& bendingRadius)
{
    const int n = vertexCount(polyline);
    const AcGeVector3d direction = segmentVector(polyline, index);
    if (isDegenerate(direction))
        return 0.0;
    double length = direction.length();
    const int firstBar = 2;
    // The hook pieces lie outside this range, so the bend between bar and hook deducts nothing
    // from the bar's end segments.
    const int lastBar = n - 4;
    if (const auto previous = nearestDirection(polyline, index - 1, -1, firstBar, lastBar))
        length -= bendDeduction(*previous, direction, shape, bendingRadius);
    if (const auto next = nearestDirection(polyline, index + 1, 1, firstBar, lastBar))
        length -= bendDeduction(direction, *next, shape, bendingRadius);
    return length;
}

double arcLength(const AcDbPolyline& polyline, int index)
{
    double start = 0.0;
    double end = 0.0;
    // Parameter i of a polyline is its vertex i, so the difference of the two distances is the
    // length of the segment between them.
    if (polyline.getDistAtParam(index, start) != Acad::eOk || polyline.getDistAtParam(index + 1, end) != Acad::eOk)
        return 0.0;
    return std::fabs(end - start);
}

bool isSegment(const AcDbPolyline& polyline, int index)
{
    // A polyline of n vertices has segments 0 to n - 2 here; a closing segment from the last
    // vertex to the first does not count.
    return index >= 0 && index < vertexCount(polyline) - 1;
}

} // namespace

double bendDeduction(const AcGeVector3d& incoming, const AcGeVector3d& outgoing, const BarShapeValues& shape,
                     const BendingRadiusLookup& bendingRadius)
{
    double turn = incoming.angleTo(outgoing, AcGeVector3d::kZAxis);
    // The angle about the z axis runs up to a full turn; folding makes left and right bends alike,
    // so 270 degrees becomes 90.
    if (turn > kKobarPi)
        turn = 2.0 * kKobarPi - turn;
    if (turn <= kKobarPi / 2.0)
        return 0.0;
    const double radius = bendingRadius ? bendingRadius(shape.diameter, turn) / shape.unit : 0.0;
    const double inner = kKobarPi - turn;
    // A turn straight back is a closed bend: its tangents never meet, the drawn corner is the
    // outside of the bend.
    if (isEqualDouble(inner, 0.0))
        return radius;
    // The distance from corner to tangent point less one radius. A turn of 135 degrees leaves 45
    // inside, so radius 40 gives 40 / tan(22.5 degrees) - 40 = 56.6; at a right angle the formula
    // gives 0, so it joins the case above without a jump.
    return radius / std::tan(inner / 2.0) - radius;
}

int segmentCutLength(const AcDbPolyline& polyline, int index, const BarShapeValues& shape,
                     const BendingRadiusLookup& bendingRadius)
{
    const int n = vertexCount(polyline);
    // This test has to come first: the cases below read the polyline or the stored hook lengths by
    // index alone.
    if (!isSegment(polyline, index) || index == 1 || index == n - 3)
        return 0;
    if (index == 0)
        return hookLegLength(shape.firstLength, shape.unit);
    if (index == n - 2)
        return hookLegLength(shape.secondLength, shape.unit);
    if (index == 2 && shape.posType == kPosTypeRunningMeter)
        return kRunningMeterLength;
    if (shape.posType == kPosTypeCircleBar) {
        if (index == 2)
            return 0;
        // The two arcs are counted as one: segment 2 gives 0 and segment 3 the full circumference
        // without the lap, for radius 500 at unit 1 that is 3141.6 mm before rounding.
        if (index == 3)
            return roundToCentimetres(2.0 * kKobarPi * segmentArc(polyline, 2).radius() * shape.unit);
    }
    const double length = isArcSegment(polyline, index) ? arcLength(polyline, index)
                                                        : straightCutLength(polyline, index, shape, bendingRadius);
    return roundToCentimetres(length * shape.unit);
}

int segmentLengthAlong(const AcDbPolyline& polyline, int index, int unit)
{
    if (!isSegment(polyline, index))
        return 0;
    double start = 0.0;
    double end = 0.0;
    polyline.getDistAtParam(index, start);
    polyline.getDistAtParam(index + 1, end);
    return roundToCentimetres((end - start) * unit);
}

int segmentLengthForGrid(const AcDbPolyline& polyline, int index, int unit)
{
    if (!isSegment(polyline, index))
        return 0;
    if (!isArcSegment(polyline, index))
        return segmentLengthAlong(polyline, index, unit);
    // The bulge is the tangent of a quarter of the included angle, so 1 is a half circle. There
    // the chord equals the diameter and both measures agree.
    const double extent = std::fabs(bulgeAt(polyline, index)) > 1.0 ? 2.0 * segmentArc(polyline, index).radius()
                                                                    : segmentVector(polyline, index).length();
    return roundToCentimetres(extent * unit);
}

int segmentRadius(const AcDbPolyline& polyline, int index, const BarShapeValues& shape)
{
    const int n = vertexCount(polyline);
    // For a circle bar segment 3 stands for the whole circle, as in segmentCutLength.
    const bool bends = shape.posType == kPosTypeCircleBar ? index == 3 : index >= 2 && index <= n - 4;
    if (!bends || !isSegment(polyline, index) || !isArcSegment(polyline, index))
        return 0;
    const double centimetres = segmentArc(polyline, index).radius() * shape.unit / 10.0;
    // Going through text to an int leaves whole centimetres before the value is turned back into
    // millimetres.
    return centimetresToMillimetres(textToInt(doubleToString(centimetres, 2, 0)));
}

double segmentAngle(const AcDbPolyline& polyline, int index, const BarShapeValues& shape)
{
    // This is answered before the index check and without reading the polyline. Segment 3 of a
    // circle bar falls through and gives its own arc's angle.
    if (shape.posType == kPosTypeCircleBar && index == 2)
        return 2.0 * kKobarPi;
    if (!isSegment(polyline, index))
        return 0.0;
    // A bulge of 1 gives pi and a bulge of -0.4142 gives -pi / 2; a straight segment has bulge 0
    // and gives 0.
    return 4.0 * std::atan(bulgeAt(polyline, index));
}

bool hasArcSegment(const AcDbPolyline& polyline)
{
    // The loop covers the hook pieces as well as the bar, so an arc there also counts.
    for (int i = 0; i < vertexCount(polyline); ++i)
        if (isArcSegment(polyline, i))
            return true;
    return false;
}
