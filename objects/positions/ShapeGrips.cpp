#include "ShapeGrips.h"

#include "CircleBar.h"
#include "PolylineSegments.h"

#include "GeometryHelpers.h"

#include "db/AcDbPolyline.h"

#include <cmath>

AcGePoint3dArray shapeGripPoints(const AcDbPolyline& polyline, bool circleBar)
{
    AcGePoint3dArray points;
    if (circleBar) {
        for (const AcGePoint3d& point : circlePoints(polyline))
            points.append(point);
        return points;
    }
    for (int i = 2; i <= vertexCount(polyline) - 3; ++i)
        points.append(vertexAt(polyline, i));
    return points;
}

AcGePoint3dArray shapeStretchPoints(const AcDbPolyline& polyline, bool circleBar)
{
    AcGePoint3dArray points;
    if (circleBar) {
        points.append(circlePoints(polyline)[0]);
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
    if (moved.distanceTo(vertexAt(polyline, index - 1)) < closest ||
        moved.distanceTo(vertexAt(polyline, index + 1)) < closest)
        return false;
    setVertexAt(polyline, index, moved);
    return true;
}

double drawnCircleOverlap(const AcDbPolyline& polyline)
{
    const double turned = 4.0 * (std::atan(bulgeAt(polyline, 2)) + std::atan(bulgeAt(polyline, 3)));
    return (turned - 2.0 * kKobarPi) * segmentArc(polyline, 2).radius();
}

void moveAllVertices(AcDbPolyline& polyline, const AcGeVector3d& offset)
{
    const AcGeVector3d flat(offset.x, offset.y, 0.0);
    for (int i = 0; i < vertexCount(polyline); ++i)
        setVertexAt(polyline, i, vertexAt(polyline, i) + flat);
}
