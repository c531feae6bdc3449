/*
 * Answers questions about the course of a bar polyline and rewrites its vertices, either by
 * carrying them between two coordinate systems or by laying a circle with a lap. Directions and
 * arc signs follow the bulge: positive runs counterclockwise seen from +z, negative clockwise. The
 * quarter turns are made about the z axis, so the bar is taken to lie parallel to the xy plane.
 */
#include "BarPolylineGeometry.h"

#include "PolylineSegments.h"

#include "GeometryHelpers.h"

#include "db/AcDbPolyline.h"

#include <cmath>

namespace {

constexpr int kCircleFirstArc = 2;

AcGeVector3d turnedQuarter(const AcGeVector3d& radial, bool clockwise)
{
    // Two times atan(1) is a quarter turn. The vector is copied first because rotateBy changes the
    // object it is called on.
    return AcGeVector3d(radial).rotateBy((clockwise ? -2.0 : 2.0) * std::atan(1.0), AcGeVector3d::kZAxis);
}

} // namespace

AcGeVector3d barTangentAt(const AcDbPolyline& polyline, int index, bool reversed)
{
    if (!isArcSegment(polyline, index)) {
        const AcGeVector3d along = segmentVector(polyline, index).normal();
        return reversed ? -along : along;
    }
    const AcGePoint3d centre = segmentArc(polyline, index).center();
    const bool clockwise = bulgeAt(polyline, index) < 0.0;
    // Pointing back at the start means turning the radius the opposite way: a counterclockwise arc
    // starting at radius direction (1, 0) runs towards (0, 1), so the result is (0, -1).
    if (reversed)
        return turnedQuarter((vertexAt(polyline, index) - centre).normal(), !clockwise);
    return turnedQuarter((vertexAt(polyline, index + 1) - centre).normal(), clockwise);
}

BarSystem barSystemOf(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis)
{
    const AcGeVector3d zAxis = xAxis.crossProduct(yAxis);
    BarSystem system;
    // With x = (1, 0, 0) and y = (0, -1, 0) the cross product is (0, 0, -1), so the system counts
    // as mirrored.
    system.mirrored = zAxis.z < 0.0;
    system.matrix.setCoordSystem(origin, xAxis, yAxis, zAxis);
    return system;
}

void carryVertices(const AcDbPolyline& from, const BarSystem& fromSystem, AcDbPolyline& to, const BarSystem& toSystem)
{
    const AcGeMatrix3d carry = getAlignMatrix(fromSystem.matrix, toSystem.matrix);
    const double sign = fromSystem.mirrored == toSystem.mirrored ? 1.0 : -1.0;
    const unsigned int n = from.numVerts();
    while (to.numVerts() > n)
        to.removeVertexAt(to.numVerts() - 1);
    for (unsigned int i = 0; i < n; ++i) {
        AcGePoint2d point;
        from.getPointAt(i, point);
        const AcGePoint2d carried = transformPoint2d(point, carry);
        const double bulge = sign * bulgeAt(from, static_cast<int>(i));
        // Existing vertices get a new point and bulge and keep their widths; the rest are
        // appended. Carrying 8 vertices into a polyline of 6 overwrites 0 to 5 and adds 6 and 7.
        if (i < to.numVerts()) {
            to.setPointAt(i, carried);
            to.setBulgeAt(i, bulge);
        } else {
            to.addVertexAt(i, carried, bulge, -1.0, -1.0);
        }
    }
}

bool isBarClosed(const AcDbPolyline& polyline)
{
    const int n = vertexCount(polyline);
    // With five vertices, 2 and n - 3 would be the same vertex and the bar would count as closed.
    // There is no tolerance: the smallest gap leaves it open.
    return n >= 6 && vertexAt(polyline, 2).distanceTo(vertexAt(polyline, n - 3)) <= 0.0;
}

std::array<AcGePoint3d, 5> circleBarPoints(const AcDbPolyline& polyline)
{
    const AcGeCircArc3d arc = segmentArc(polyline, kCircleFirstArc);
    const AcGePoint3d centre = arc.center();
    const double radius = arc.radius();
    return {centre, centre + AcGeVector3d(radius, 0, 0), centre - AcGeVector3d(radius, 0, 0),
            centre + AcGeVector3d(0, radius, 0), centre - AcGeVector3d(0, radius, 0)};
}

void layCircleBar(AcDbPolyline& polyline, const AcGePoint3d& centre, double radius, double lap)
{
    // The radius must not be 0, and vertices 2 to 4 must exist already. Radius 500 and lap 100
    // give 0.1 rad, so both arcs sweep pi + 0.1 and get the bulge tan((pi + 0.1) / 4) = 1.051;
    // without a lap the bulge is 1 and vertices 2 and 4 coincide.
    const double halfLapAngle = lap * 0.5 / radius;
    const AcGeVector3d top(0, radius, 0);
    const AcGeVector3d beforeTop = AcGeVector3d(top).rotateBy(-halfLapAngle, AcGeVector3d::kZAxis);
    const AcGeVector3d afterTop = AcGeVector3d(top).rotateBy(halfLapAngle, AcGeVector3d::kZAxis);
    // Two arcs of half a turn plus half the lap each.
    const double bulge = std::tan((kKobarPi + halfLapAngle) / 4.0);
    polyline.setPointAt(2, convertTo2d(centre + beforeTop));
    polyline.setPointAt(3, convertTo2d(centre - top));
    polyline.setPointAt(4, convertTo2d(centre + afterTop));
    polyline.setBulgeAt(2, bulge);
    polyline.setBulgeAt(3, bulge);
    polyline.setBulgeAt(4, 0.0);
}
