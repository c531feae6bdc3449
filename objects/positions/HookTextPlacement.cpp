#include "HookTextPlacement.h"

#include "PolylineSegments.h"
#include "SegmentTextGeometry.h"

#include "db/AcDbPolyline.h"
#include "ge/AcGePoint2d.h"
#include "ge/AcGeVector2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// What the text keeps from the shape's lines, in text heights: less than the gap to its own leg.
constexpr double kClearance = 0.25;
// The steps of the search along the leg's line, in text heights.
constexpr double kSlideStep = 0.125;

bool mayPassThrough(const TextWindow& window, const AcGePoint3d& from, const AcGePoint3d& to, double length)
{
    // Every point of a run lies within half its length of one of its ends.
    const double reach = length / 2.0;
    return std::min(from.x, to.x) - reach <= window.high.x && std::max(from.x, to.x) + reach >= window.low.x &&
           std::min(from.y, to.y) - reach <= window.high.y && std::max(from.y, to.y) + reach >= window.low.y;
}

// The window of the text at its own place and at every place along the reach, stepped to either
// side of the leg's line.
TextWindow textWindow(const SegmentTextBox& own, const AcGeLineSeg3d& reach, const AcGeVector3d& toText,
                      double clearance)
{
    const double boxReach = std::hypot(own.width / 2.0 + clearance, own.height / 2.0 + clearance);
    TextWindow window{AcGePoint2d(own.centre.x, own.centre.y), AcGePoint2d(own.centre.x, own.centre.y)};
    for (const AcGePoint3d& end : {reach.startPoint(), reach.endPoint()}) {
        for (const AcGePoint3d& centre : {end + toText, end - toText}) {
            window.low.set(std::min(window.low.x, centre.x), std::min(window.low.y, centre.y));
            window.high.set(std::max(window.high.x, centre.x), std::max(window.high.y, centre.y));
        }
    }
    window.low -= AcGeVector2d(boxReach, boxReach);
    window.high += AcGeVector2d(boxReach, boxReach);
    return window;
}

// Runs of this many steps are sampled whole; longer ones are halved until they miss the window.
constexpr double kStepsSampledWhole = 16.0;
// A segment is cut into at most 2^52 steps, so that every step's number is a whole number a double
// holds.
constexpr double kMostSteps = 4503599627370496.0;

// The points at parameters segment + k / pieces for k from first to last, but for runs of them
// that cannot pass through the window.
void appendPointsNear(const AcDbPolyline& polyline, int segment, double pieces, double length, double first,
                      double last, const TextWindow& window, std::vector<AcGePoint3d>& points)
{
    AcGePoint3d from;
    AcGePoint3d to;
    if (polyline.getPointAtParam(segment + first / pieces, from) != Acad::eOk ||
        polyline.getPointAtParam(segment + last / pieces, to) != Acad::eOk ||
        !mayPassThrough(window, from, to, (last - first) / pieces * length))
        return;
    if (last - first > kStepsSampledWhole) {
        const double middle = std::floor((first + last) / 2.0);
        appendPointsNear(polyline, segment, pieces, length, first, middle, window, points);
        appendPointsNear(polyline, segment, pieces, length, middle + 1.0, last, window, points);
        return;
    }
    for (double k = first; k <= last; ++k) {
        AcGePoint3d point;
        if (polyline.getPointAtParam(segment + k / pieces, point) == Acad::eOk)
            points.push_back(point);
    }
}

bool isClear(const SegmentTextBox& box, const std::vector<AcGePoint3d>& lines, double clearance)
{
    const AcGeVector3d up = AcGeVector3d::kZAxis.crossProduct(box.direction);
    const double halfWidth = box.width / 2.0 + clearance;
    const double halfHeight = box.height / 2.0 + clearance;
    return std::none_of(lines.begin(), lines.end(), [&](const AcGePoint3d& point) {
        const AcGeVector3d offset = point - box.centre;
        return std::fabs(offset.dotProduct(box.direction)) < halfWidth && std::fabs(offset.dotProduct(up)) < halfHeight;
    });
}

} // namespace

std::vector<AcGePoint3d> pointsNearText(const AcDbPolyline& polyline, double step, const TextWindow& window)
{
    std::vector<AcGePoint3d> points;
    const int segments = vertexCount(polyline) - 1;
    for (int i = 0; i < segments; ++i) {
        double start = 0.0;
        double end = 0.0;
        polyline.getDistAtParam(i, start);
        polyline.getDistAtParam(i + 1, end);
        const double pieces = std::clamp(std::ceil((end - start) / step), 1.0, kMostSteps);
        appendPointsNear(polyline, i, pieces, end - start, 0.0, pieces, window, points);
    }
    return points;
}

AcGePoint3d hookTextCentre(const AcDbPolyline& polyline, int index, const BarShapeValues& shape,
                           const SegmentTextBox& own, const AcGePoint3d& basePoint, const AcGeVector3d& toText)
{
    if (own.height <= 0.0)
        return own.centre;
    const double clearance = kClearance * own.height;
    const AcGeLineSeg3d reach = hookTextReach(polyline, index, shape);
    const std::vector<AcGePoint3d> lines =
        pointsNearText(polyline, clearance, textWindow(own, reach, toText, clearance));
    if (isClear(own, lines, clearance))
        return own.centre;
    // The base points on the leg's line, nearest to the own one first; its own side before the
    // other at each.
    const AcGeVector3d along = reach.endPoint() - reach.startPoint();
    const double length = along.length();
    const double step = kSlideStep * own.height;
    const double from = (basePoint - reach.startPoint()).dotProduct(along.normal());
    std::vector<double> distances;
    for (double at = 0.0; at <= length && length > 0.0; at += step)
        distances.push_back(at);
    std::stable_sort(distances.begin(), distances.end(),
                     [from](double a, double b) { return std::fabs(a - from) < std::fabs(b - from); });
    for (const double at : distances) {
        const AcGePoint3d onLine = reach.startPoint() + along.normal() * at;
        for (const AcGeVector3d& side : {toText, -toText}) {
            SegmentTextBox moved = own;
            moved.centre = onLine + side;
            if (isClear(moved, lines, clearance))
                return moved.centre;
        }
    }
    return own.centre;
}
