/*
 * Lays out the two hooks of a bar polyline and pulls the ends of a closed stirrup back to their
 * common bend. Both hook functions describe their end as a HookEnd and share placeHook, which
 * reads the bar's direction from the polyline and overwrites the two hook vertices in place.
 * Trimming shifts each bar end together with its hook vertices without recomputing the hooks, so
 * they have to be placed again afterwards.
 */
#include "BarHooks.h"

#include "BarPolylineGeometry.h"
#include "BendFillets.h"
#include "HookGeometry.h"
#include "PolylineSegments.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "db/AcDbPolyline.h"
#include "ge/AcGeLine3d.h"

#include <optional>
#include <vector>

namespace {

// One end of the bar: its hook values and the indices of the three vertices concerned, so that
// placeHook treats start and end alike except for the tangent.
struct HookEnd {
    int type;
    int mode;
    int length;
    int turnSign;
    int barEnd;
    int nearBar;
    int freeEnd;
    bool atBarStart;
};

int placeHook(AcDbPolyline& polyline, const BarShapeValues& shape, const HookLengthLookup& hookLength,
              double closedSetback, const HookEnd& end)
{
    const AcGePoint3d barEnd = vertexAt(polyline, end.barEnd);
    if (end.type == kHookNone) {
        // Without a hook both vertices collapse onto the bar's end, which keeps the vertex count
        // and the indices unchanged.
        setVertexAt(polyline, end.nearBar, barEnd);
        setVertexAt(polyline, end.freeEnd, barEnd);
        return 0;
    }
    const HookSizes hook = withNoNegativeLeg(
        hookSizesOf(hookLength, shape.diameter, end.type, end.mode, end.length, shape.unit));
    const std::vector<int> bar = barSegmentsWithLength(polyline);
    // With no bar segment to take a direction from, the hook vertices stay as they are, but the
    // length is still returned for storing.
    if (bar.empty())
        return hook.length;
    const AcGeVector3d away =
        end.atBarStart ? barTangentAt(polyline, bar.front(), true) : barTangentAt(polyline, bar.back(), false);
    const auto leg = hookVertices(end.type, convertTo2d(barEnd), AcGeVector2d(away.x, away.y), end.turnSign, hook,
                                  closedSetback);
    if (leg) {
        polyline.setPointAt(static_cast<unsigned int>(end.nearBar), leg->nearBar);
        polyline.setPointAt(static_cast<unsigned int>(end.freeEnd), leg->freeEnd);
    }
    return hook.length;
}

struct EndLegs {
    // From the bar's start and from its end, away from the bar.
    AcGeVector3d startAway;
    AcGeVector3d endAway;
    AcGeLine3d startLine;
    AcGeLine3d endLine;
};

std::optional<EndLegs> trimmableEndLegs(const AcDbPolyline& polyline, const BarShapeValues& shape)
{
    const int n = vertexCount(polyline);
    // Eight vertices give at least three bar segments, so the end legs (segments 2 and n - 4) have
    // another piece between them; with seven they would share a vertex.
    if (n <= 7 || shape.firstHook == kHookNone || shape.secondHook == kHookNone)
        return std::nullopt;
    if (bulgeAt(polyline, 2) > 0.0 || bulgeAt(polyline, n - 4) > 0.0)
        return std::nullopt;
    EndLegs legs{barTangentAt(polyline, 2, true), barTangentAt(polyline, n - 4, false),
                 AcGeLine3d(vertexAt(polyline, 3), vertexAt(polyline, 2)),
                 AcGeLine3d(vertexAt(polyline, n - 4), vertexAt(polyline, n - 3))};
    if (isEqualDouble(legs.startAway.length(), 0.0) || isEqualDouble(legs.endAway.length(), 0.0) ||
        isParallel(legs.startAway, legs.endAway))
        return std::nullopt;
    AcGePoint3d meet;
    if (!legs.startLine.intersectWith(legs.endLine, meet))
        return std::nullopt;
    // Measured from the inner end of each leg, so the legs may cross as well as stop short of each
    // other; a meeting point behind an inner end is refused.
    const AcGeVector3d fromStartLeg = meet - vertexAt(polyline, 3);
    const AcGeVector3d fromEndLeg = meet - vertexAt(polyline, n - 4);
    if (isEqualDouble(fromStartLeg.length(), 0.0) || isEqualDouble(fromEndLeg.length(), 0.0) ||
        !isSameDirection(fromStartLeg, legs.startAway) || !isSameDirection(fromEndLeg, legs.endAway))
        return std::nullopt;
    return legs;
}

double hookBendRadius(const BendingRadiusLookup& bendingRadius, const BarShapeValues& shape, int hookType)
{
    const double quarter = kKobarPi / 2.0;
    // Types other than 90 and 135 degrees take the half turn. An empty lookup gives radius 0,
    // which puts the trimmed end on the meeting point itself.
    const double angle = hookType == kHook90 ? quarter : hookType == kHook135 ? 1.5 * quarter : kKobarPi;
    return bendingRadius ? bendingRadius(shape.diameter, angle) / shape.unit : 0.0;
}

// Where the end of the bar goes: one bending radius past the tangent point of a bend of that radius
// between the end legs, on the leg that keeps this end.
AcGePoint3d trimmedEnd(const EndLegs& legs, double radius, bool atBarStart)
{
    const AcGeVector3d bisector = (legs.startAway + legs.endAway).normal();
    const AcGeVector3d startNormal = inwardNormal(legs.startAway, bisector) * radius;
    const AcGeVector3d endNormal = inwardNormal(legs.endAway, bisector) * radius;
    // The legs shifted inward by the radius cross at the centre of the bend. At a right angle the
    // tangent point lies one radius before the corner, so the end lands on the corner; with 60
    // degrees between the legs and radius 2 it lies 3.46 before it, so the end stays 1.46 short.
    const AcGeLine3d startOffset(legs.startLine.pointOnLine() + startNormal, legs.startLine.direction());
    const AcGeLine3d endOffset(legs.endLine.pointOnLine() + endNormal, legs.endLine.direction());
    AcGePoint3d centre;
    startOffset.intersectWith(endOffset, centre);
    if (atBarStart)
        return legs.startLine.closestPointTo(centre) + legs.startAway * radius;
    return legs.endLine.closestPointTo(centre) + legs.endAway * radius;
}

void moveVertices(AcDbPolyline& polyline, int from, int to, const AcGeVector3d& offset)
{
    for (int i = from; i <= to; ++i)
        setVertexAt(polyline, i, vertexAt(polyline, i) + offset);
}

} // namespace

int placeFirstHook(AcDbPolyline& polyline, const BarShapeValues& shape, const HookLengthLookup& hookLength,
                   double closedSetback)
{
    if (vertexCount(polyline) < 6)
        return shape.firstLength;
    // The sign is negated because this hook leaves the bar against the vertex order, where left
    // and right change sides.
    return placeHook(polyline, shape, hookLength, closedSetback,
                     {shape.firstHook, shape.firstMode, shape.firstLength, -shape.firstDir, 2, 1, 0, true});
}

int placeSecondHook(AcDbPolyline& polyline, const BarShapeValues& shape, const HookLengthLookup& hookLength,
                    double closedSetback)
{
    const int n = vertexCount(polyline);
    if (n < 6)
        return shape.secondLength;
    return placeHook(polyline, shape, hookLength, closedSetback,
                     {shape.secondHook, shape.secondMode, shape.secondLength, shape.secondDir, n - 3, n - 2, n - 1,
                      false});
}

bool isTrimPossible(const AcDbPolyline& polyline, const BarShapeValues& shape)
{
    return trimmableEndLegs(polyline, shape).has_value();
}

bool trimHookEnds(AcDbPolyline& polyline, const BarShapeValues& shape, const BendingRadiusLookup& bendingRadius)
{
    const auto legs = trimmableEndLegs(polyline, shape);
    if (!legs)
        return false;
    const int n = vertexCount(polyline);
    // Both targets come from the legs as they were before any move. With at least eight vertices
    // the ranges 0..2 and n - 3..n - 1 do not overlap.
    const AcGePoint3d start = trimmedEnd(*legs, hookBendRadius(bendingRadius, shape, shape.firstHook), true);
    const AcGePoint3d end = trimmedEnd(*legs, hookBendRadius(bendingRadius, shape, shape.secondHook), false);
    moveVertices(polyline, 0, 2, start - vertexAt(polyline, 2));
    moveVertices(polyline, n - 3, n - 1, end - vertexAt(polyline, n - 3));
    return true;
}
