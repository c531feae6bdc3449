/*
 * Collects the points to flag on a drawn bar: it measures the outline's straight pieces against a
 * minimum in drawing units, then compares the stored lengths of both hooks with the norm's length
 * in millimetres. Unless both lookups are set, the list comes back empty.
 */
#include "BarErrorPoints.h"

#include "PolylineSegments.h"

#include "RealComparisons.h"

#include "db/AcDbPolyline.h"

namespace {

constexpr int kRightAngleDegrees = 90;

// The norm's shortest straight piece behind a bend (mm): 0.45 mandrel diameters plus 50.
double shortestStraight(const BarShapeValues& values, const MandrelMultipleLookup& mandrelMultiple)
{
    // With a multiple of 7 and a 20 mm bar this is 7 * 0.45 * 20 + 50 = 113 mm; the caller divides
    // by the unit before comparing with the outline.
    return mandrelMultiple(values.diameter, kRightAngleDegrees) * 0.45 * values.diameter + 50.0;
}

bool isShorterThanNorm(const HookLengthLookup& hookLength, const BarShapeValues& values, int hookType, int length)
{
    if (hookType <= kHookNone)
        return false;
    double offset = 0.0;
    double leg = 0.0;
    return hookLength(values.diameter, hookType, 0, 0, offset, leg) > length;
}

} // namespace

std::vector<AcGePoint3d> barErrorPoints(const AcDbPolyline& shape, const AcDbPolyline& outline,
                                        const BarShapeValues& values, const MandrelMultipleLookup& mandrelMultiple,
                                        const HookLengthLookup& hookLength)
{
    std::vector<AcGePoint3d> points;
    if (!mandrelMultiple || !hookLength)
        return points;
    const double minimum = shortestStraight(values, mandrelMultiple) / values.unit;
    for (int i = 2; i < vertexCount(outline) - 2; ++i) {
        if (isArcSegment(outline, i) || !isLessDouble(segmentVector(outline, i).length(), minimum))
            continue;
        // Two short pieces in a row share a vertex, which then enters the list twice.
        points.push_back(vertexAt(outline, i));
        points.push_back(vertexAt(outline, i + 1));
    }
    if (isShorterThanNorm(hookLength, values, values.firstHook, values.firstLength))
        points.push_back(vertexAt(shape, 0));
    if (isShorterThanNorm(hookLength, values, values.secondHook, values.secondLength))
        points.push_back(vertexAt(shape, vertexCount(shape) - 1));
    return points;
}
