/*
 * Sends a polyline to the display as separate pieces, one arc or two-point line for each pair of
 * neighbouring vertices; no piece joins the last vertex to the first.
 */
#include "SegmentProxyGraphics.h"

#include "PolylineSegments.h"

#include "GeometryHelpers.h"

#include "db/AcDbPolyline.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"

void drawSegmentBySegment(const AcDbPolyline& polyline, AcGiWorldDraw* worldDraw)
{
    AcGiWorldGeometry& geometry = worldDraw->geometry();
    for (int i = 0; i + 1 < vertexCount(polyline); ++i) {
        const AcGePoint3d start = vertexAt(polyline, i);
        const AcGePoint3d end = vertexAt(polyline, i + 1);
        if (isArcSegment(polyline, i)) {
            // The arc is given by three points, so its midpoint settles which way it bulges.
            geometry.circularArc(start, getArcMidPoint(segmentArc(polyline, i)), end);
        } else {
            const AcGePoint3d line[] = {start, end};
            geometry.polyline(2, line);
        }
    }
}
