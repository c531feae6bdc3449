/*
 * Lists the points by which a bar can be gripped or stretched and writes moved vertices back to
 * its polyline. The two vertices at each end belong to no grip, and moveBarVertex relies on the
 * same numbering as shapeGripPoints.
 */
#include "ShapeGrips.h"

#include "BarPolylineGeometry.h"
#include "PolylineSegments.h"

#include "GeometryHelpers.h"

#include "db/AcDbPolyline.h"

AcGePoint3dArray shapeGripPoints(const AcDbPolyline& polyline, bool circleBar)
{
    AcGePoint3dArray points;
    if (circleBar) {
        for (const AcGePoint3d& point : circleBarPoints(polyline))
            points.append(point);
        return points;
    }
    // With 8 vertices this gives vertices 2 to 5; with fewer than 5 the list is empty.
    for (int i = 2; i <= vertexCount(polyline) - 3; ++i)
        points.append(vertexAt(polyline, i));
    return points;
}

AcGePoint3dArray shapeStretchPoints(const AcDbPolyline& polyline, bool circleBar)
{
    AcGePoint3dArray points;
    if (circleBar) {
        points.append(circleBarPoints(polyline)[0]);
        return points;
    }
    for (int i = 2; i <= vertexCount(polyline) - 3; ++i) {
        AcGePoint2d vertex;
        polyline.getPointAt(static_cast<unsigned int>(i), vertex);
        points.append(convertTo3d(vertex));
    }
    return points;
}

bool moveBarVertex(AcDbPolyline& polyline, int grip, const AcGeVector3d& offset, double closest)
{
    const int index = grip + 2;
    if (grip < 0 || index > vertexCount(polyline) - 3)
        return false;
    const AcGePoint3d moved = vertexAt(polyline, index) + offset;
    // Both distances are checked before anything is written, so a refused move leaves the polyline
    // as it was. A distance equal to the limit is accepted.
    if (moved.distanceTo(vertexAt(polyline, index - 1)) < closest ||
        moved.distanceTo(vertexAt(polyline, index + 1)) < closest)
        return false;
    setVertexAt(polyline, index, moved);
    return true;
}

void moveAllVertices(AcDbPolyline& polyline, const AcGeVector3d& offset)
{
    // Dropping z keeps the shift in the polyline's plane coordinates.
    const AcGeVector3d flat(offset.x, offset.y, 0.0);
    for (int i = 0; i < vertexCount(polyline); ++i)
        setVertexAt(polyline, i, vertexAt(polyline, i) + flat);
}
