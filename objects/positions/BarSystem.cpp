/*
 * Builds the system a bar is laid out in and rewrites one polyline with another's vertices,
 * converted from the first system to the second.
 */
#include "BarSystem.h"

#include "PolylineSegments.h"

#include "GeometryHelpers.h"

#include "db/AcDbPolyline.h"

BarSystem barSystemOf(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis)
{
    const AcGeVector3d zAxis = xAxis.crossProduct(yAxis);
    BarSystem system;
    // Axes x (1,0,0) and y (0,-1,0) give z (0,0,-1), hence mirrored.
    system.mirrored = zAxis.z < 0.0;
    system.matrix.setCoordSystem(origin, xAxis, yAxis, zAxis);
    return system;
}

void carryVertices(const AcDbPolyline& from, const BarSystem& fromSystem, AcDbPolyline& to, const BarSystem& toSystem)
{
    const AcGeMatrix3d carry = getAlignMatrix(fromSystem.matrix, toSystem.matrix);
    // A bulge's sign is its turning direction, so it flips only when exactly one of the systems is
    // mirrored; two mirrored ones cancel out.
    const double sign = fromSystem.mirrored == toSystem.mirrored ? 1.0 : -1.0;
    const unsigned int n = from.numVerts();
    while (to.numVerts() > n)
        to.removeVertexAt(to.numVerts() - 1);
    for (unsigned int i = 0; i < n; ++i) {
        AcGePoint2d point;
        from.getPointAt(i, point);
        const AcGePoint2d carried = transformPoint2d(point, carry);
        const double bulge = sign * bulgeAt(from, static_cast<int>(i));
        if (i < to.numVerts()) {
            to.setPointAt(i, carried);
            to.setBulgeAt(i, bulge);
        } else {
            to.addVertexAt(i, carried, bulge, -1.0, -1.0);
        }
    }
}
