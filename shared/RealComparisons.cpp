#include "RealComparisons.h"

#include "ge/AcGeContext.h"

#include <cmath>

bool isEqualDouble(double a, double b)
{
    return std::fabs(a - b) < kKobarTolerance;
}

bool isGreaterDouble(double a, double b)
{
    return !isEqualDouble(a, b) && a >= b;
}

bool isGreaterEqualDouble(double a, double b)
{
    return isEqualDouble(a, b) || a >= b;
}

bool isLessDouble(double a, double b)
{
    return !isEqualDouble(a, b) && a <= b;
}

bool isEqualPoint(const AcGePoint3d& p, const AcGePoint3d& q)
{
    return (p - q).length() < kKobarTolerance;
}

bool isSameDirection(const AcGeVector3d& u, const AcGeVector3d& v)
{
    return (u / u.length() - v / v.length()).length() < kKobarTolerance;
}

bool isParallel(const AcGeVector3d& u, const AcGeVector3d& v)
{
    return isSameDirection(u, v) || (u / u.length() + v / v.length()).length() < kKobarTolerance;
}

bool isPerpendicular(const AcGeVector3d& u, const AcGeVector3d& v)
{
    return u.isPerpendicularTo(v, AcGeTol(kKobarTolerance, kKobarTolerance));
}

bool isMirrorMatrix(const AcGeMatrix3d& matrix)
{
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    matrix.getCoordSystem(origin, x, y, z);
    return (-x.crossProduct(y)).isEqualTo(z, AcGeContext::gTol);
}

bool isScaleMatrix(const AcGeMatrix3d& matrix)
{
    return std::fabs(matrix.scale() - 1.0) >= kKobarTolerance;
}

int roundDown(double x)
{
    const int t = static_cast<int>(x);
    return std::fabs(t - x) < kKobarTolerance ? t : t - 1;
}

int roundUp(double x)
{
    const int t = static_cast<int>(x);
    return std::fabs(t - x) < kKobarTolerance ? t : t + 1;
}
