/*
 * Gives one segment of a polyline a new length by computing its new end and shifting every later
 * vertex by the same offset. Bulges are not written, so the other segments keep their shape.
 */
#include "SegmentResize.h"

#include "PolylineSegments.h"

#include "db/AcDbPolyline.h"

#include <cmath>

namespace {

void moveVerticesFrom(AcDbPolyline& polyline, int first, const AcGeVector3d& offset)
{
    for (int i = first; i < vertexCount(polyline); ++i) {
        const AcGePoint3d moved = vertexAt(polyline, i) + offset;
        polyline.setPointAt(static_cast<unsigned int>(i), AcGePoint2d(moved.x, moved.y));
    }
}

} // namespace

void resizeSegment(AcDbPolyline& polyline, int index, double lengthMm, int unit)
{
    if (index < 0 || index >= vertexCount(polyline) - 1)
        return;
    const AcGePoint3d start = vertexAt(polyline, index);
    const AcGePoint3d end = vertexAt(polyline, index + 1);
    AcGePoint3d newEnd;
    if (isArcSegment(polyline, index)) {
        const AcGePoint3d center = segmentArc(polyline, index).center();
        // A bulge is the tangent of a quarter of the included angle: bulge 1 gives 4 * 45 = 180
        // degrees.
        const double included = 4.0 * std::atan(std::fabs(bulgeAt(polyline, index)));
        const double radius = lengthMm / included / unit;
        // Both radii keep their directions, so the start tangent and included angle stay and the
        // stored bulge still fits.
        const AcGePoint3d newCenter = start + (center - start).normal() * radius;
        newEnd = newCenter + (end - center).normal() * radius;
    } else {
        newEnd = start + (end - start).normal() * (lengthMm / unit);
    }
    moveVerticesFrom(polyline, index + 1, newEnd - end);
}
