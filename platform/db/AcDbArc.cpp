/*
 * Stores a circular arc as centre, radius, unit normal and two angles, and answers curve queries
 * on it. The queries build a geometry arc through path() from the current fields, so nothing
 * cached can go stale. Grip and stretch edits both end in moveDefiningPoints, which either shifts
 * the centre or fits a new arc through start, middle and end. Stored angles from the constructors
 * and setters lie within one turn, while parameters may run past a full turn when the arc crosses
 * angle 0.
 */
#include "db/AcDbArc.h"

#include "db/EntityFiling.h"
#include "db/EntityPlane.h"
#include "ge/AcGeCircArc3d.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <cmath>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbArc, AcDbCurve, ACRX_CONSTRUCTOR(AcDbArc), L"ARC")

namespace {
constexpr Adesk::UInt16 kArcVersion = 1;
// Grip indices, in the order subGetGripPoints appends the points; the two must change together.
enum ArcGrip { kStartGrip, kMiddleGrip, kEndGrip, kCenterGrip };

// Brings an angle into one turn counted from 0. fmod keeps the sign of its argument, so a negative
// remainder needs a full turn added: -90 degrees becomes 270, and 450 becomes 90.
double normalizedAngle(double angle)
{
    angle = std::fmod(angle, AcGeCircArc3d::kFullTurn);
    return angle < 0.0 ? angle + AcGeCircArc3d::kFullTurn : angle;
}
} // namespace

AcDbArc::AcDbArc() = default;

AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : center_(center), radius_(radius), startAngle_(normalizedAngle(startAngle)), endAngle_(normalizedAngle(endAngle))
{
}

AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : AcDbArc(center, radius, startAngle, endAngle)
{
    // A zero-length normal cannot be normalized, so the arc then keeps the default Z axis.
    if (!normal.isZeroLength())
        normal_ = normal.normal();
}

AcDbArc::~AcDbArc() = default;

AcGePoint3d AcDbArc::center() const
{
    assertReadEnabled();
    return center_;
}

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& center)
{
    assertWriteEnabled();
    center_ = center;
    return Acad::eOk;
}

double AcDbArc::radius() const
{
    assertReadEnabled();
    return radius_;
}

Acad::ErrorStatus AcDbArc::setRadius(double radius)
{
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(radius > 0.0))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    radius_ = radius;
    return Acad::eOk;
}

double AcDbArc::startAngle() const
{
    assertReadEnabled();
    return startAngle_;
}

Acad::ErrorStatus AcDbArc::setStartAngle(double angle)
{
    assertWriteEnabled();
    startAngle_ = normalizedAngle(angle);
    return Acad::eOk;
}

double AcDbArc::endAngle() const
{
    assertReadEnabled();
    return endAngle_;
}

Acad::ErrorStatus AcDbArc::setEndAngle(double angle)
{
    assertWriteEnabled();
    endAngle_ = normalizedAngle(angle);
    return Acad::eOk;
}

AcGeVector3d AcDbArc::normal() const
{
    assertReadEnabled();
    return normal_;
}

// The angles keep their numbers but are now measured from the X axis that goes with the new
// normal, so the arc's ends can move in space. The normal is stored at unit length, which
// getFirstDeriv relies on.
Acad::ErrorStatus AcDbArc::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = normal.normal();
    return Acad::eOk;
}

// Makes no read check of its own; the public queries do that before or on the way to calling it.
AcGeCircArc3d AcDbArc::path() const { return entityArc(center_, normal_, radius_, startAngle_, endAngle_); }

Acad::ErrorStatus AcDbArc::getStartParam(double& param) const
{
    assertReadEnabled();
    param = path().startAng();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getEndParam(double& param) const
{
    assertReadEnabled();
    param = path().endAng();
    return Acad::eOk;
}

// Parameters are not wrapped. An arc from 270 to 90 degrees has parameters from 270 to 450
// degrees, so 30 degrees is refused although 390, the same direction, is accepted. The point is
// left untouched on failure.
Acad::ErrorStatus AcDbArc::getPointAtParam(double param, AcGePoint3d& point) const
{
    assertReadEnabled();
    const AcGeCircArc3d arc = path();
    const double tol = AcGeContext::gTol.equalVector();
    if (param < arc.startAng() - tol || param > arc.endAng() + tol)
        return Acad::eInvalidInput;
    point = arc.evalPoint(param);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    assertReadEnabled();
    const AcGeCircArc3d arc = path();
    if (!arc.isOn(point))
        return Acad::eInvalidInput;
    param = arc.paramOf(point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getDistAtParam(double param, double& dist) const
{
    AcGePoint3d point;
    // Called for its range check and read check; the point itself is not used. The distance is
    // then radius times the angle travelled from the start.
    Acad::ErrorStatus status = getPointAtParam(param, point);
    if (status == Acad::eOk)
        dist = radius_ * (param - path().startAng());
    return status;
}

Acad::ErrorStatus AcDbArc::getParamAtDist(double dist, double& param) const
{
    assertReadEnabled();
    const AcGeCircArc3d arc = path();
    const double tol = AcGeContext::gTol.equalPoint();
    // The radius test guards the division below, as a default-constructed arc has radius 0. With
    // radius 2 and a half turn from angle 0, the length is about 6.28, and distance 3.14 gives
    // parameter 1.57.
    if (dist < -tol || dist > radius_ * (arc.endAng() - arc.startAng()) + tol || radius_ <= 0.0)
        return Acad::eInvalidInput;
    param = arc.startAng() + dist / radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const
{
    AcGePoint3d point;
    Acad::ErrorStatus status = getPointAtParam(param, point);
    // The unit normal crossed with the radius vector gives the counter-clockwise tangent, as long
    // as the radius. With the centre at the origin, normal Z and point (2,0,0), it is (0,2,0).
    if (status == Acad::eOk)
        firstDeriv = normal_.crossProduct(point - center_);
    return status;
}

Acad::ErrorStatus AcDbArc::getSecondDeriv(double param, AcGeVector3d& secondDeriv) const
{
    AcGePoint3d point;
    Acad::ErrorStatus status = getPointAtParam(param, point);
    // For motion by angle the second derivative points from the curve to the centre, with the
    // radius as its length.
    if (status == Acad::eOk)
        secondDeriv = center_ - point;
    return status;
}

Acad::ErrorStatus AcDbArc::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                             Adesk::Boolean extend) const
{
    assertReadEnabled();
    pointOnCurve = extend ? AcGeCircArc3d(center_, normal_, radius_).closestPointTo(givenPoint)
                          : path().closestPointTo(givenPoint);
    return Acad::eOk;
}

// The pieces are new objects handed over through the array, so the caller becomes responsible for
// them. If splitRanges fails, the loop does not run and nothing is appended. Ranges may pass a
// full turn; the constructor wraps them, so a piece from 360 to 450 degrees is stored as 0 to 90.
Acad::ErrorStatus AcDbArc::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const
{
    assertReadEnabled();
    std::vector<ParamRange> ranges;
    Acad::ErrorStatus status = splitRanges(params, ranges);
    for (size_t i = 0; status == Acad::eOk && i < ranges.size(); ++i) {
        auto* piece = new AcDbArc(center_, normal_, radius_, ranges[i].from, ranges[i].to);
        piece->setPropertiesFrom(this);
        curveSegments.append(piece);
    }
    return status;
}

Acad::ErrorStatus AcDbArc::getArea(double& area) const
{
    assertReadEnabled();
    const AcGeCircArc3d arc = path();
    const double sweep = arc.endAng() - arc.startAng();
    // Sector minus the triangle under the chord. Radius 2 and a half turn give 0.5 * 4 * 3.14,
    // about 6.28, half the disc. Beyond a half turn the sine is negative and the triangle is added
    // instead.
    area = 0.5 * radius_ * radius_ * (sweep - std::sin(sweep));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kArcVersion, version);
    if (status != Acad::eOk)
        return status;
    // The order must match dwgOutFields, since the values carry no labels. Errors are collected in
    // the filer and reported at the end, so fields may already have changed when this fails.
    filer->readPoint3d(&center_);
    filer->readDouble(&radius_);
    filer->readDouble(&startAngle_);
    filer->readDouble(&endAngle_);
    filer->readVector3d(&normal_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kArcVersion);
    if (status != Acad::eOk)
        return status;
    filer->writePoint3d(center_);
    filer->writeDouble(radius_);
    filer->writeDouble(startAngle_);
    filer->writeDouble(endAngle_);
    filer->writeVector3d(normal_);
    return filer->filerStatus();
}

Adesk::Boolean AcDbArc::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    const AcGeCircArc3d arc = path();
    worldDraw->geometry().circularArc(center_, radius_, normal_, arc.startPoint() - center_,
                                      arc.endAng() - arc.startAng());
    return Adesk::kTrue;
}

// Both refusals come before any field changes, so a rejected transform leaves the arc as it was.
Acad::ErrorStatus AcDbArc::subTransformBy(const AcGeMatrix3d& xform)
{
    if (!keepsShape(xform))
        return Acad::eNotApplicable;
    const TransformedPlane plane = transformPlane(xform, normal_);
    if (!plane.isValid())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    // The ends and a rim point must be taken from the old centre, normal and radius before those
    // are overwritten. The new radius is the distance between the transformed centre and rim
    // point, which picks up any uniform scale.
    const AcGeCircArc3d arc = path();
    AcGePoint3d start = arc.startPoint();
    AcGePoint3d end = arc.endPoint();
    AcGePoint3d rim = center_ + normal_.perpVector().normal() * radius_;
    start.transformBy(xform);
    end.transformBy(xform);
    rim.transformBy(xform);
    center_.transformBy(xform);
    radius_ = center_.distanceTo(rim);
    normal_ = plane.normal;
    // Measured against the new centre and normal, so these come last. When the plane is reversed
    // the arc would run clockwise, so its ends trade places to keep it counter-clockwise.
    startAngle_ = entityAngle(center_, normal_, plane.reversed ? end : start);
    endAngle_ = entityAngle(center_, normal_, plane.reversed ? start : end);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    const AcGeCircArc3d arc = path();
    gripPoints.append(arc.startPoint());
    gripPoints.append(arc.evalPoint(0.5 * (arc.startAng() + arc.endAng())));
    gripPoints.append(arc.endPoint());
    gripPoints.append(center_);
    return Acad::eOk;
}

// Fits the arc but keeps its normal on the same side as before. If the three points run clockwise
// about the old normal, the fitted normal is flipped and the ends are swapped: (1,0), (0,-1),
// (-1,0) about Z are stored as 180 to 0 degrees, still passing through the middle point. A failed
// fit changes nothing.
bool AcDbArc::setThroughPoints(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end)
{
    AcGe::ErrorCondition error = AcGe::kOk;
    AcGeCircArc3d arc;
    arc.set(start, middle, end, error);
    if (error != AcGe::kOk)
        return false;
    AcGeVector3d normal = arc.normal();
    const bool reversed = normal.dotProduct(normal_) < 0.0;
    if (reversed)
        normal.negate();
    center_ = arc.center();
    radius_ = arc.radius();
    normal_ = normal;
    startAngle_ = entityAngle(center_, normal_, reversed ? end : start);
    endAngle_ = entityAngle(center_, normal_, reversed ? start : end);
    return true;
}

Acad::ErrorStatus AcDbArc::moveDefiningPoints(bool moveStart, bool moveMiddle, bool moveEnd, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    // Moving all three points is a plain shift; changing the centre alone keeps radius and angles
    // exact, with no refitting.
    if (moveStart && moveMiddle && moveEnd) {
        center_ += offset;
        return Acad::eOk;
    }
    const AcGeCircArc3d arc = path();
    AcGePoint3d start = arc.startPoint();
    AcGePoint3d middle = arc.evalPoint(0.5 * (arc.startAng() + arc.endAng()));
    AcGePoint3d end = arc.endPoint();
    if (moveStart)
        start += offset;
    if (moveMiddle)
        middle += offset;
    if (moveEnd)
        end += offset;
    return setThroughPoints(start, middle, end) ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbArc::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    // The centre grip stands for all three points, so the arc moves as a whole.
    const bool whole = indices.contains(kCenterGrip);
    return moveDefiningPoints(whole || indices.contains(kStartGrip), whole || indices.contains(kMiddleGrip),
                              whole || indices.contains(kEndGrip), offset);
}

Acad::ErrorStatus AcDbArc::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    const AcGeCircArc3d arc = path();
    stretchPoints.append(arc.startPoint());
    stretchPoints.append(arc.endPoint());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    // With both ends selected the middle goes too, which makes moveDefiningPoints shift the arc.
    // With one end selected the middle stays, and the arc is bent through it.
    const bool both = indices.contains(0) && indices.contains(1);
    return moveDefiningPoints(indices.contains(0), both, indices.contains(1), offset);
}
