/*
 * Reads and writes a polyline by int index, casting to the unsigned index AcDbPolyline takes.
 * Segment i runs from vertex i to vertex i + 1, so callers keep segment indices at least one below
 * the last vertex.
 */
#include "PolylineSegments.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "db/AcDbPolyline.h"

int vertexCount(const AcDbPolyline& polyline)
{
    return static_cast<int>(polyline.numVerts());
}

AcGePoint3d vertexAt(const AcDbPolyline& polyline, int index)
{
    AcGePoint3d point;
    polyline.getPointAt(static_cast<unsigned int>(index), point);
    return point;
}

double bulgeAt(const AcDbPolyline& polyline, int index)
{
    double bulge = 0.0;
    polyline.getBulgeAt(static_cast<unsigned int>(index), bulge);
    return bulge;
}

bool isArcSegment(const AcDbPolyline& polyline, int index)
{
    return !isEqualDouble(bulgeAt(polyline, index), 0.0);
}

int segmentIndexAtPoint(const AcDbPolyline& polyline, const AcGePoint3d& point)
{
    const AcGePoint2d onPlane(point.x, point.y);
    // Written as i + 1 < numVerts() because the count is unsigned: numVerts() - 1 would wrap round
    // for an empty polyline.
    for (unsigned int i = 0; i + 1 < polyline.numVerts(); ++i) {
        double param = 0.0;
        if (polyline.onSegAt(i, onPlane, param))
            return static_cast<int>(i);
    }
    return -1;
}

int segmentElementType(const AcDbPolyline& polyline, int index)
{
    return polyline.segType(static_cast<unsigned int>(index)) == AcDbPolyline::kLine ? 0 : 1;
}

AcGeVector3d segmentVector(const AcDbPolyline& polyline, int index)
{
    return vertexAt(polyline, index + 1) - vertexAt(polyline, index);
}

AcGeCircArc3d segmentArc(const AcDbPolyline& polyline, int index)
{
    AcGeCircArc3d arc;
    polyline.getArcSegAt(static_cast<unsigned int>(index), arc);
    return arc;
}

double directionAngle(const AcGeVector3d& direction)
{
    return AcGeVector3d::kXAxis.angleTo(direction, AcGeVector3d::kZAxis);
}

std::vector<int> barSegmentsWithLength(const AcDbPolyline& polyline)
{
    std::vector<int> segments;
    // With 8 vertices i runs from 2 to 4, which leaves out two segments at either end; with fewer
    // than 6 vertices the result is empty.
    for (int i = 2; i <= vertexCount(polyline) - 4; ++i)
        if (!isEqualDouble(segmentVector(polyline, i).length(), 0.0))
            segments.push_back(i);
    return segments;
}

void setVertexAt(AcDbPolyline& polyline, int index, const AcGePoint3d& point)
{
    polyline.setPointAt(static_cast<unsigned int>(index), convertTo2d(point));
}

void appendVertices(const AcDbPolyline& from, AcDbPolyline& to)
{
    // The two polylines must differ: the count is read again on each pass and would grow with
    // every vertex added to the same one.
    for (int i = 0; i < vertexCount(from); ++i) {
        AcGePoint2d point;
        from.getPointAt(static_cast<unsigned int>(i), point);
        to.addVertexAt(to.numVerts(), point, bulgeAt(from, i));
    }
}
