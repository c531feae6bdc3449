#include "db/BulgeSegment.h"

#include "ge/AcGeBulge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Below this bulge an arc's sagitta is under a millionth of its chord: drawn and measured straight.
constexpr double kStraightBulge = 1e-9;

double normalizedAngle(double a)
{
    a = std::fmod(a, kTwoPi);
    return a < 0.0 ? a + kTwoPi : a;
}

// (rotation by angle - identity) applied to v: the move of the tip of v turned about its tail,
// computed without the cancellation of rotating first and subtracting after.
AcGeVector2d turnDelta(const AcGeVector2d& v, double angle)
{
    const double s = std::sin(angle);
    const double cm1 = -2.0 * std::sin(0.5 * angle) * std::sin(0.5 * angle);
    return {cm1 * v.x - s * v.y, s * v.x + cm1 * v.y};
}
} // namespace

BulgeSegment::BulgeSegment(const AcGePoint2d& start, const AcGePoint2d& end, double bulge)
    : start_(start), end_(end), bulge_(bulge)
{
    isArc_ = std::fabs(bulge_) > kStraightBulge && !isCoincident();
    if (!isArc_)
        return;
    includedAngle_ = 4.0 * std::atan(bulge_);
    const AcGeCircArc3d arc = acgeArcFromBulge(AcGePoint3d(start.x, start.y, 0.0), AcGePoint3d(end.x, end.y, 0.0), bulge);
    center_.set(arc.center().x, arc.center().y);
    radius_ = arc.radius();
    const AcGeVector2d fromCenter = start_ - center_;
    startRay_ = std::atan2(fromCenter.y, fromCenter.x);
}

double BulgeSegment::bulgeFromIncludedAngle(double includedAngle) { return std::tan(0.25 * includedAngle); }

bool BulgeSegment::isCoincident() const { return start_.isEqualTo(end_); }

double BulgeSegment::startAngle() const
{
    const double theta = includedAngle();
    return normalizedAngle(theta >= 0.0 ? startRay_ : startRay_ + theta);
}

double BulgeSegment::endAngle() const
{
    const double theta = includedAngle();
    return normalizedAngle(theta >= 0.0 ? startRay_ + theta : startRay_);
}

double BulgeSegment::length() const
{
    return isArc() ? radius() * std::fabs(includedAngle()) : start_.distanceTo(end_);
}

AcGePoint2d BulgeSegment::pointAt(double t) const
{
    if (!isArc())
        return start_ + (end_ - start_) * t;
    return start_ + turnDelta(start_ - center(), t * includedAngle());
}

AcGeVector2d BulgeSegment::firstDeriv(double t) const
{
    if (!isArc())
        return end_ - start_;
    const double theta = includedAngle();
    const AcGeVector2d radial = pointAt(t) - center();
    return radial.perpVector() * theta;
}

AcGeVector2d BulgeSegment::secondDeriv(double t) const
{
    if (!isArc())
        return {0.0, 0.0};
    const double theta = includedAngle();
    return (center() - pointAt(t)) * (theta * theta);
}

double BulgeSegment::extendedParam(const AcGePoint2d& p) const
{
    if (isCoincident())
        return 0.0;
    if (!isArc()) {
        const AcGeVector2d chord = end_ - start_;
        return (p - start_).dotProduct(chord) / chord.lengthSqrd();
    }
    const AcGeVector2d fromCenter = p - center();
    if (fromCenter.isZeroLength())
        return 0.0;
    const double theta = includedAngle();
    const double sweep = std::fabs(theta);
    const double ray = std::atan2(fromCenter.y, fromCenter.x);
    const double along = normalizedAngle(theta > 0.0 ? ray - startRay_ : startRay_ - ray);
    if (along <= sweep)
        return along / sweep;
    const double beyondEnd = along - sweep;
    const double beforeStart = kTwoPi - along;
    return beyondEnd <= beforeStart ? 1.0 + beyondEnd / sweep : -beforeStart / sweep;
}

double BulgeSegment::closestParam(const AcGePoint2d& p) const
{
    const double t = extendedParam(p);
    if (t >= 0.0 && t <= 1.0)
        return t;
    if (!isArc())
        return std::clamp(t, 0.0, 1.0);
    // Outside an arc's sweep the nearer end wins, whichever way round the circle it lies.
    return p.distanceTo(start_) <= p.distanceTo(end_) ? 0.0 : 1.0;
}

bool BulgeSegment::isOn(const AcGePoint2d& p, double tol, double& t) const
{
    t = closestParam(p);
    return pointAt(t).distanceTo(p) <= tol;
}

void BulgeSegment::extendExtents(AcGePoint2d& minPoint, AcGePoint2d& maxPoint) const
{
    auto add = [&](const AcGePoint2d& p) {
        minPoint.set(std::min(minPoint.x, p.x), std::min(minPoint.y, p.y));
        maxPoint.set(std::max(maxPoint.x, p.x), std::max(maxPoint.y, p.y));
    };
    add(start_);
    add(end_);
    if (!isArc())
        return;
    const AcGePoint2d& c = center_;
    const double r = radius_;
    const double from = startAngle();
    const double sweep = std::fabs(includedAngle());
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const double a = quadrant * 0.5 * std::numbers::pi;
        if (normalizedAngle(a - from) <= sweep)
            add(c + AcGeVector2d(std::cos(a), std::sin(a)) * r);
    }
}

double BulgeSegment::doubleSignedArea() const
{
    const double chordTerm = start_.x * end_.y - end_.x * start_.y;
    if (!isArc())
        return chordTerm;
    const double theta = includedAngle();
    const double r = radius();
    return chordTerm + r * r * (theta - std::sin(theta));
}

AcGeVector2d BulgeSegment::firstMomentsTimesSix() const
{
    const double cross = start_.x * end_.y - end_.x * start_.y;
    AcGeVector2d moments((start_.x + end_.x) * cross, (start_.y + end_.y) * cross);
    if (!isArc())
        return moments;
    // The circular segment between chord and arc: its area times its centroid, which lies on the
    // bisecting radius at 4 r sin^3(theta/2) / (3 (theta - sin theta)) from the centre.
    const double theta = includedAngle();
    const double r = radius_;
    const AcGePoint2d& c = center_;
    const AcGeVector2d toMid = (pointAt(0.5) - c) / r;
    const double half = std::sin(0.5 * theta);
    moments += c.asVector() * (3.0 * r * r * (theta - std::sin(theta)));
    moments += toMid * (4.0 * r * r * r * half * half * half);
    return moments;
}
