#include "HookTextPlacement.h"

#include "PolylineSegments.h"
#include "SegmentTextGeometry.h"

#include "db/AcDbPolyline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// What the text keeps from the shape's lines, in text heights: less than the gap to its own leg.
constexpr double kClearance = 0.25;
// The steps of the search along the leg's line, in text heights.
constexpr double kSlideStep = 0.125;

// Points along every segment of the shape, no further apart than the step: a line that passes the
// box by less than half a step beyond the clearance shows with one of them.
std::vector<AcGePoint3d> pointsAlong(const AcDbPolyline& polyline, double step)
{
    std::vector<AcGePoint3d> points;
    const int segments = vertexCount(polyline) - 1;
    for (int i = 0; i < segments; ++i) {
        double start = 0.0;
        double end = 0.0;
        polyline.getDistAtParam(i, start);
        polyline.getDistAtParam(i + 1, end);
        const int pieces = std::max(1, static_cast<int>(std::ceil((end - start) / step)));
        for (int k = 0; k <= pieces; ++k) {
            AcGePoint3d point;
            if (polyline.getPointAtParam(i + static_cast<double>(k) / pieces, point) == Acad::eOk)
                points.push_back(point);
        }
    }
    return points;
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

AcGePoint3d hookTextCentre(const AcDbPolyline& polyline, int index, const BarShapeValues& shape,
                           const SegmentTextBox& own, const AcGePoint3d& basePoint, const AcGeVector3d& toText)
{
    if (own.height <= 0.0)
        return own.centre;
    const double clearance = kClearance * own.height;
    const std::vector<AcGePoint3d> lines = pointsAlong(polyline, clearance);
    if (isClear(own, lines, clearance))
        return own.centre;
    // The base points on the leg's line, nearest to the own one first; its own side before the
    // other at each.
    const AcGeLineSeg3d reach = hookTextReach(polyline, index, shape);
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
