/*
 * Carries an entity's plane through a transform and converts between angles and points on its
 * arcs. entityArc() and entityAngle() both measure from normal.perpVector(), and must go on
 * sharing that axis for their angles to agree.
 */
#include "db/EntityPlane.h"

#include "ge/AcGeCircArc3d.h"
#include "ge/FiniteGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The vector's direction, whatever its size: a transform that scales by a tiny or a huge factor
// still turns the plane (the product of two such axes would underflow or overflow). Zero when it
// has none.
AcGeVector3d directionOf(const AcGeVector3d& v)
{
    const double largest = std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
    if (largest == 0.0 || !std::isfinite(largest))
        return AcGeVector3d();
    return (v / largest).normal();
}

} // namespace

AcGeVector3d transformedDirection(const AcGeMatrix3d& xform, const AcGeVector3d& direction)
{
    return directionOf(xform * direction);
}

bool TransformedPlane::isValid() const
{
    return isFinite(normal) && !normal.isZeroLength();
}

TransformedPlane transformPlane(const AcGeMatrix3d& xform, const AcGeVector3d& normal)
{
    const AcGeVector3d xAxis = normal.perpVector().normal();
    const AcGeVector3d yAxis = normal.crossProduct(xAxis).normal();
    // The normal is rebuilt from two transformed axes in the plane, because under uneven scaling
    // or shear the transformed normal need not stay perpendicular to it.
    AcGeVector3d spanned = transformedDirection(xform, xAxis).crossProduct(transformedDirection(xform, yAxis));
    const AcGeVector3d turned = xform * normal;
    TransformedPlane result;
    // A mirror turns the spanned normal against the transformed one. Mirroring x with normal (0,
    // 0, 1) spans (0, 0, -1), so reversed is set and the normal flipped back.
    result.reversed = spanned.dotProduct(turned) < 0.0;
    if (result.reversed)
        spanned.negate();
    result.normal = spanned.normal();
    return result;
}

bool keepsShape(const AcGeMatrix3d& xform) { return xform.isUniScaledOrtho(); }

AcGeCircArc3d entityArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                        double endAngle)
{
    const double tol = AcGeContext::gTol.equalVector();
    // Full turns are added until the end lies past the start: 350 to 10 degrees becomes 350 to
    // 370, and equal angles become a full circle.
    while (endAngle <= startAngle + tol)
        endAngle += AcGeCircArc3d::kFullTurn;
    return AcGeCircArc3d(center, normal, normal.perpVector().normal(), radius, startAngle, endAngle);
}

double entityAngle(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGePoint3d& point)
{
    const AcGeVector3d xAxis = normal.perpVector().normal();
    const AcGeVector3d yAxis = normal.normal().crossProduct(xAxis);
    const AcGeVector3d fromCenter = point - center;
    const double angle = std::atan2(fromCenter.dotProduct(yAxis), fromCenter.dotProduct(xAxis));
    // atan2 gives -180 to 180 degrees, and negative angles move up a turn: -90 becomes 270.
    return angle < 0.0 ? angle + AcGeCircArc3d::kFullTurn : angle;
}
