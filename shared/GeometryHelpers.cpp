#include "GeometryHelpers.h"

#include "RealComparisons.h"

#include "ed/acedUcs.h"
#include "ed/acutGeometry.h"

#include <cmath>

double getAngle(const AcGePoint3d& p, const AcGePoint3d& q)
{
    const ads_point from = {p.x, p.y, p.z};
    const ads_point to = {q.x, q.y, q.z};
    return acutAngle(from, to);
}

AcGePoint3d getPolarPoint(const AcGePoint3d& p, double angle, double distance)
{
    const ads_point from = {p.x, p.y, p.z};
    ads_point result = {0.0, 0.0, 0.0};
    acutPolar(from, angle, distance, result);
    return AcGePoint3d(result[0], result[1], result[2]);
}

double getDistance(const AcGePoint3d& p, const AcGePoint3d& q)
{
    const double dx = q.x - p.x, dy = q.y - p.y, dz = q.z - p.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double getArcLength(double radius, double chord)
{
    const double halfSine = chord / (2.0 * radius);
    if (halfSine > 1.0)
        return kKobarPi * radius;
    return 2.0 * radius * std::asin(halfSine);
}

double getChordLength(double radius, double arcLength)
{
    return 2.0 * radius * std::sin(arcLength / (2.0 * radius));
}

AcGePoint3d getArcMidPoint(const AcGeCircArc3d& arc)
{
    return arc.evalPoint((arc.paramOf(arc.startPoint()) + arc.paramOf(arc.endPoint())) / 2.0);
}

double getAngleBetween(double a, double b)
{
    AcGeVector3d first = AcGeVector3d::kXAxis;
    AcGeVector3d second = AcGeVector3d::kXAxis;
    first.rotateBy(a, AcGeVector3d::kZAxis);
    second.rotateBy(b, AcGeVector3d::kZAxis);
    return first.angleTo(second, AcGeVector3d::kZAxis);
}

double getMidAngle(double a, double b)
{
    double between = getAngleBetween(a, b);
    if (isEqualDouble(between, 0.0))
        between = 2.0 * kKobarPi;
    AcGeVector3d bisector = AcGeVector3d::kXAxis;
    bisector.rotateBy(a + between / 2.0, AcGeVector3d::kZAxis);
    return AcGeVector3d::kXAxis.angleTo(bisector, AcGeVector3d::kZAxis);
}

double getTransformedAngle(double angle, const AcGeMatrix3d& matrix)
{
    AcGeVector3d xAxis = AcGeVector3d::kXAxis;
    xAxis.rotateBy(angle, AcGeVector3d::kZAxis);
    xAxis.transformBy(matrix);
    const double turned = getAngle(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin + xAxis);
    return isEqualDouble(turned, 2.0 * kKobarPi) ? 0.0 : turned;
}

AcGeMatrix3d getAlignMatrix(const AcGeMatrix3d& m1, const AcGeMatrix3d& m2)
{
    AcGePoint3d fromOrigin, toOrigin;
    AcGeVector3d fromX, fromY, fromZ, toX, toY, toZ;
    m1.getCoordSystem(fromOrigin, fromX, fromY, fromZ);
    m2.getCoordSystem(toOrigin, toX, toY, toZ);
    return AcGeMatrix3d::alignCoordSys(fromOrigin, fromX, fromY, fromZ, toOrigin, toX, toY, toZ);
}

AcGeMatrix3d getWorldMatrix()
{
    AcGeMatrix3d world;
    world.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
    return world;
}

AcGePoint2d transformPoint2d(const AcGePoint2d& point, const AcGeMatrix3d& matrix)
{
    AcGePoint3d transformed = convertTo3d(point);
    transformed.transformBy(matrix);
    return convertTo2d(transformed);
}

AcGePoint3d convertTo3d(const AcGePoint2d& point)
{
    return AcGePoint3d(point.x, point.y, 0.0);
}

AcGePoint2d convertTo2d(const AcGePoint3d& point)
{
    return AcGePoint2d(point.x, point.y);
}

AcGePoint3d wcsToUcs(const AcGePoint3d& point)
{
    const ads_point world = {point.x, point.y, point.z};
    ads_point user = {point.x, point.y, point.z};
    acdbWcs2Ucs(world, user, false);
    return AcGePoint3d(user[0], user[1], user[2]);
}

AcGePoint3d ucsToWcs(const AcGePoint3d& point)
{
    const ads_point user = {point.x, point.y, point.z};
    ads_point world = {point.x, point.y, point.z};
    acdbUcs2Wcs(user, world, false);
    return AcGePoint3d(world[0], world[1], world[2]);
}

double ucsAngleToWcs(double angle)
{
    const ads_point user = {std::cos(angle), std::sin(angle), 0.0};
    ads_point world = {user[0], user[1], user[2]};
    acdbUcs2Wcs(user, world, true);
    const double turned = std::atan2(world[1], world[0]);
    return turned < 0.0 ? turned + 2.0 * kKobarPi : turned;
}

AcGeMatrix3d getUcsMatrix()
{
    AcGeMatrix3d ucs;
    return acedGetCurrentUCS(ucs) == Acad::eOk ? ucs : AcGeMatrix3d::kIdentity;
}
