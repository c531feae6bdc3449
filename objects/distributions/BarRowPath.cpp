#include "BarRowPath.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "db/AcDbArc.h"
#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeLine3d.h"

#include <cmath>
#include <utility>

AcGeVector3d unitAt(double angle)
{
    return AcGeVector3d(std::cos(angle), std::sin(angle), 0.0);
}

double angleOf(const AcGeVector3d& vector)
{
    return getAngle(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin + vector);
}

double secantOfTurn(double angle)
{
    const double c = std::cos(angle);
    return std::fabs(c) < kKobarTolerance ? 1.0 : 1.0 / c;
}

BarRowPath BarRowPath::straight(const AcGePoint3d& start, const AcGePoint3d& end, bool barsOnLeft)
{
    BarRowPath path;
    path.kind_ = Kind::kStraight;
    path.start_ = start;
    path.end_ = end;
    path.barsOnLeft_ = barsOnLeft;
    return path;
}

BarRowPath BarRowPath::arc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle)
{
    BarRowPath path;
    path.kind_ = Kind::kArc;
    path.centre_ = centre;
    path.radius_ = radius;
    path.startAngle_ = startAngle;
    path.endAngle_ = endAngle;
    return path;
}

bool BarRowPath::isCircle() const
{
    return isArc() && isEqualDouble(startAngle_, endAngle_);
}

AcGePoint3d BarRowPath::startPoint() const
{
    return isArc() ? centre_ + unitAt(startAngle_) * radius_ : start_;
}

AcGePoint3d BarRowPath::endPoint() const
{
    return isArc() ? centre_ + unitAt(endAngle_) * radius_ : end_;
}

AcGePoint3d BarRowPath::midPoint() const
{
    switch (kind_) {
    case Kind::kStraight:
        return start_ + (end_ - start_) / 2.0;
    case Kind::kArc:
        return centre_ + normal() * radius_;
    default:
        return AcGePoint3d::kOrigin;
    }
}

AcGeVector3d BarRowPath::normal() const
{
    switch (kind_) {
    case Kind::kStraight:
        return direction().rotateBy(barsOnLeft_ ? kKobarPi / 2.0 : -kKobarPi / 2.0, AcGeVector3d::kZAxis);
    case Kind::kArc:
        return unitAt(isCircle() ? startAngle_ + kKobarPi : getMidAngle(startAngle_, endAngle_));
    default:
        return AcGeVector3d::kYAxis;
    }
}

double BarRowPath::length() const
{
    switch (kind_) {
    case Kind::kStraight:
        return (end_ - start_).length();
    case Kind::kArc:
        return radius_ * (isCircle() ? 2.0 * kKobarPi : getAngleBetween(startAngle_, endAngle_));
    default:
        return 0.0;
    }
}

AcGeVector3d BarRowPath::direction() const
{
    const AcGeVector3d along = end_ - start_;
    return along.isZeroLength() ? AcGeVector3d::kXAxis : along.normal();
}

bool BarRowPath::transformBy(const AcGeMatrix3d& matrix)
{
    const bool mirrored = isMirrorMatrix(matrix);
    if (!isArc()) {
        start_.transformBy(matrix);
        end_.transformBy(matrix);
        return mirrored;
    }
    AcGePoint3d start = startPoint();
    AcGePoint3d end = endPoint();
    start.transformBy(matrix);
    end.transformBy(matrix);
    centre_.transformBy(matrix);
    // A scale carries the radius with the ends, as it does the arc the bars lie on.
    radius_ = centre_.distanceTo(start);
    startAngle_ = angleOf(start - centre_);
    endAngle_ = angleOf(end - centre_);
    if (mirrored)
        std::swap(startAngle_, endAngle_);
    return mirrored;
}

bool BarRowPath::slideEnd(bool atStart, const AcGeVector3d& offset)
{
    AcGePoint3d& moving = atStart ? start_ : end_;
    const AcGePoint3d& staying = atStart ? end_ : start_;
    const AcGePoint3d moved = AcGeLine3d(start_, direction()).closestPointTo(moving + offset);
    if (isEqualPoint(moved, staying) || !isSameDirection(moving - staying, moved - staying))
        return false;
    moving = moved;
    return true;
}

bool BarRowPath::moveEnd(bool atStart, const AcGeMatrix3d& matrix)
{
    AcGePoint3d moved = atStart ? start_ : end_;
    moved.transformBy(matrix);
    if (isEqualPoint(moved, atStart ? end_ : start_))
        return false;
    (atStart ? start_ : end_) = moved;
    return true;
}

bool BarRowPath::stretchArcEnd(bool atStart, const AcGeVector3d& offset)
{
    AcDbArc arc(centre_, radius_, startAngle_, endAngle_);
    AcDbIntArray end;
    end.append(atStart ? 0 : 1);
    if (arc.moveStretchPointsAt(end, offset) != Acad::eOk)
        return false;
    if (isEqualDouble(arc.startAngle(), arc.endAngle()) || arc.radius() == 0.0)
        return false;
    centre_ = arc.center();
    radius_ = arc.radius();
    startAngle_ = arc.startAngle();
    endAngle_ = arc.endAngle();
    return true;
}

double BarRowPath::angleNearest(const AcGePoint3d& point) const
{
    const AcGeCircArc3d circle(centre_, AcGeVector3d::kZAxis, radius_);
    return angleOf(circle.closestPointTo(point) - centre_);
}
