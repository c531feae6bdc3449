#include "CircleBar.h"

#include "PolylineSegments.h"

#include "GeometryHelpers.h"

#include "db/AcDbPolyline.h"

#include <cmath>

std::array<AcGePoint3d, 5> circlePoints(const AcDbPolyline& polyline)
{
    const AcGeCircArc3d arc = segmentArc(polyline, 2);
    const AcGePoint3d centre = arc.center();
    const double r = arc.radius();
    return {centre, centre + AcGeVector3d(r, 0, 0), centre - AcGeVector3d(r, 0, 0), centre + AcGeVector3d(0, r, 0),
            centre - AcGeVector3d(0, r, 0)};
}

void layOutCircleBar(AcDbPolyline& polyline, double radius, double overlap)
{
    const std::array<AcGePoint3d, 5> points = circlePoints(polyline);
    const AcGePoint3d centre = points[0];
    if (radius == 0.0)
        radius = centre.distanceTo(points[1]);
    if (!(radius > 0.0))
        return;
    // Half the overlap as an angle either side of the top.
    const double half = overlap * 0.5 / radius;
    AcGeVector3d before(0, radius, 0);
    AcGeVector3d after(0, radius, 0);
    before.rotateBy(-half, AcGeVector3d::kZAxis);
    after.rotateBy(half, AcGeVector3d::kZAxis);
    setVertexAt(polyline, 2, centre + before);
    setVertexAt(polyline, 3, centre - AcGeVector3d(0, radius, 0));
    setVertexAt(polyline, 4, centre + after);
    const double bulge = std::tan((kKobarPi + half) / 4.0);
    polyline.setBulgeAt(2, bulge);
    polyline.setBulgeAt(3, bulge);
    polyline.setBulgeAt(4, 0.0);
}
