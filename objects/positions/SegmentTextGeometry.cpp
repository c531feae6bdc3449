/*
 * Works out where a segment's text sits and how it is turned, purely from the polyline's vertices
 * and the shape's values. Segment indices decide the treatment: the first and last are hook legs,
 * 2 to n - 4 are the bar itself, and arcs go their own way. Points and reaches are in drawing
 * units, so millimetre values are divided by the shape's unit first.
 */
#include "SegmentTextGeometry.h"

#include "BarSegmentLengths.h"
#include "PolylineSegments.h"
#include "SegmentLengthTypes.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeLineSeg3d.h"

namespace {

constexpr double kHookTextReach = 150.0; // mm beyond a hook leg's ends

int sideOfSingleSegment(const AcGeVector3d& direction)
{
    // The two verticals are settled first by a tolerant comparison, so rounding cannot flip their
    // side. Otherwise directions pointing left, such as 180 degrees, give 1.
    const double angle = directionAngle(direction);
    if (isEqualDouble(angle, kKobarPi / 2.0))
        return 0;
    if (isEqualDouble(angle, 3.0 * kKobarPi / 2.0))
        return 1;
    return angle > kKobarPi / 2.0 && angle < 3.0 * kKobarPi / 2.0 ? 1 : 0;
}

} // namespace

int segmentTextSide(const AcDbPolyline& polyline, int index, const BarShapeValues& shape)
{
    const int n = vertexCount(polyline);
    if (index == 0)
        return shape.firstDir == 1 ? 0 : 1;
    if (index == n - 2)
        return shape.secondDir == 1 ? 0 : 1;
    if (index < 2 || index > n - 4 || isArcSegment(polyline, index))
        return 0;
    // With 6 vertices only segment 2 is a bar segment, so there is no neighbour to turn towards
    // and its own direction decides.
    if (n == 6)
        return sideOfSingleSegment(segmentVector(polyline, index));
    const bool last = index == n - 4;
    // The last segment has no successor: it looks back at its predecessor instead.
    const AcGeVector3d v = last ? -segmentVector(polyline, index) : segmentVector(polyline, index);
    const AcGeVector3d w = last ? -segmentVector(polyline, index - 1) : segmentVector(polyline, index + 1);
    // A left turn from 0 to 90 degrees gives 90, not clockwise, hence side 0. Seen from the last
    // segment both vectors are reversed: 180 - 270 = -90, wrapped to 270, clockwise. Comparing
    // with last undoes the reversal and gives 0 again.
    double turn = directionAngle(w) - directionAngle(v);
    if (turn < 0.0)
        turn += 2.0 * kKobarPi;
    const bool clockwise = turn > kKobarPi;
    return clockwise != last ? 1 : 0;
}

double segmentTextAngle(const AcDbPolyline& polyline, int index, const AcGePoint3d& point)
{
    // The tangent is square to the radius through the point; the sum is not wrapped back into one
    // turn.
    if (isArcSegment(polyline, index))
        return directionAngle(point - segmentArc(polyline, index).center()) + kKobarPi / 2.0;
    return directionAngle(segmentVector(polyline, index));
}

AcGePoint3d segmentPointForLength(const AcDbPolyline& polyline, int index, int lenType, const AcGePoint3d& point,
                                  const BarShapeValues& shape)
{
    if (isArcSegment(polyline, index)) {
        AcGeCircArc3d arc = segmentArc(polyline, index);
        if (lenType == kLenTypeCircleOverlap) {
            // The radius is converted from millimetres, then vertex 3 is shifted by a diameter
            // along Y to give the arc's middle point. Both circle types read vertices 2 to 4,
            // whatever the index.
            const double diameter = 2.0 * segmentRadius(polyline, 3, shape) / shape.unit;
            arc = AcGeCircArc3d(vertexAt(polyline, 2), vertexAt(polyline, 3) + AcGeVector3d(0.0, diameter, 0.0),
                                vertexAt(polyline, 4));
        } else if (lenType == kLenTypeCircleEntry) {
            arc = AcGeCircArc3d(vertexAt(polyline, 2), vertexAt(polyline, 3), vertexAt(polyline, 4));
        }
        return arc.closestPointTo(point);
    }
    const AcGeLineSeg3d reach = isHookLeg(polyline, index)
                                    ? hookTextReach(polyline, index, shape)
                                    : AcGeLineSeg3d(vertexAt(polyline, index), vertexAt(polyline, index + 1));
    // A stretch of no length has no direction to project onto, so its one point is the answer.
    if (reach.startPoint().isEqualTo(reach.endPoint()))
        return reach.startPoint();
    return reach.closestPointTo(point);
}

bool isHookLeg(const AcDbPolyline& polyline, int index)
{
    // n vertices have segments 0 to n - 2 between them.
    return index == 0 || index == vertexCount(polyline) - 2;
}

AcGeLineSeg3d hookTextReach(const AcDbPolyline& polyline, int index, const BarShapeValues& shape)
{
    const AcGePoint3d start = vertexAt(polyline, index);
    const AcGePoint3d end = vertexAt(polyline, index + 1);
    // With 10 mm per drawing unit the reach is 15 units at each end, so a leg of 8 units covers
    // 38.
    const AcGeVector3d reach = (end - start).normal() * (kHookTextReach / shape.unit);
    return AcGeLineSeg3d(start - reach, end + reach);
}
