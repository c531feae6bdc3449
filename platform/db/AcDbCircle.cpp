/*
 * Implements a circle held as centre, radius and unit normal. The parameter is an angle in
 * radians, which makes distance along the curve radius times parameter and lets both derivatives
 * come from the vector between centre and point. Point evaluation, nearest point and the on-curve
 * test go through path(), a full-turn arc built from the fields. Cutting relies on the base
 * class's splitRanges and yields arcs. Edits test their input before storing it, so a refused edit
 * leaves the geometry as it was.
 */
#include "db/AcDbCircle.h"

#include "db/AcDbArc.h"
#include "db/EntityFiling.h"
#include "db/EntityPlane.h"
#include "ge/AcGeCircArc3d.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <cmath>
#include <numbers>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, ACRX_CONSTRUCTOR(AcDbCircle), L"CIRCLE")

namespace {
constexpr Adesk::UInt16 kCircleVersion = 1;
// Grip indices follow the order in which subGetGripPoints appends: 0 is the centre, 1 to 4 are the
// quadrant points.
constexpr int kCenterGrip = 0;
constexpr int kQuadrantGrips = 4;
} // namespace

AcDbCircle::AcDbCircle() = default;

// A zero-length normal has no direction to scale to unit length, so it falls back to the Z axis;
// setNormal refuses one instead.
AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : center_(center), radius_(radius), normal_(normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal())
{
}

AcDbCircle::~AcDbCircle() = default;

AcGePoint3d AcDbCircle::center() const
{
    assertReadEnabled();
    return center_;
}

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& center)
{
    assertWriteEnabled();
    center_ = center;
    return Acad::eOk;
}

double AcDbCircle::radius() const
{
    assertReadEnabled();
    return radius_;
}

Acad::ErrorStatus AcDbCircle::setRadius(double radius)
{
    // Written as a negation so that NaN is refused too: radius <= 0.0 would be false for it and
    // let it through.
    if (!(radius > 0.0))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    radius_ = radius;
    return Acad::eOk;
}

AcGeVector3d AcDbCircle::normal() const
{
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    // The normal must stay of unit length: getFirstDeriv takes the length of its result from the
    // radius vector alone.
    normal_ = normal.normal();
    return Acad::eOk;
}

// Built anew from the fields on each call, so there is no cached arc to refresh after an edit.
AcGeCircArc3d AcDbCircle::path() const { return entityArc(center_, normal_, radius_, 0.0, AcGeCircArc3d::kFullTurn); }

Adesk::Boolean AcDbCircle::isClosed() const { return Adesk::kTrue; }

Acad::ErrorStatus AcDbCircle::getStartParam(double& param) const
{
    assertReadEnabled();
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getEndParam(double& param) const
{
    assertReadEnabled();
    param = AcGeCircArc3d::kFullTurn;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getPointAtParam(double param, AcGePoint3d& point) const
{
    assertReadEnabled();
    // Rounding may put a parameter just outside 0 to 2pi; within the tolerance it is accepted and
    // evaluated as given, without clamping.
    const double tol = AcGeContext::gTol.equalVector();
    if (param < -tol || param > AcGeCircArc3d::kFullTurn + tol)
        return Acad::eInvalidInput;
    point = path().evalPoint(param);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    assertReadEnabled();
    // The angle could be measured for points off the circle as well, so the on-curve test has to
    // come first.
    if (!path().isOn(point))
        return Acad::eInvalidInput;
    param = entityAngle(center_, normal_, point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getDistAtParam(double param, double& dist) const
{
    // The point is thrown away; the call serves for its range check. With radius 2, parameter pi
    // lies at distance 2pi, about 6.28.
    AcGePoint3d point;
    Acad::ErrorStatus status = getPointAtParam(param, point);
    if (status == Acad::eOk)
        dist = radius_ * param;
    return status;
}

Acad::ErrorStatus AcDbCircle::getParamAtDist(double dist, double& param) const
{
    assertReadEnabled();
    const double tol = AcGeContext::gTol.equalPoint();
    // A default-constructed circle has radius 0, so the radius is tested before the division
    // below. With radius 2 distances run from 0 to about 12.57, and distance 3 gives parameter
    // 1.5.
    if (radius_ <= 0.0 || dist < -tol || dist > radius_ * AcGeCircArc3d::kFullTurn + tol)
        return Acad::eInvalidInput;
    param = dist / radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const
{
    AcGePoint3d point;
    Acad::ErrorStatus status = getPointAtParam(param, point);
    // The unit normal crossed with the radius vector is the tangent in the direction of growing
    // angle, as long as the radius. With normal Z and radius 2, the vector (2,0,0) at parameter 0
    // gives (0,2,0).
    if (status == Acad::eOk)
        firstDeriv = normal_.crossProduct(point - center_);
    return status;
}

Acad::ErrorStatus AcDbCircle::getSecondDeriv(double param, AcGeVector3d& secondDeriv) const
{
    AcGePoint3d point;
    Acad::ErrorStatus status = getPointAtParam(param, point);
    // Differentiating twice by the angle turns the radius vector round: the result points at the
    // centre and is as long as the radius.
    if (status == Acad::eOk)
        secondDeriv = center_ - point;
    return status;
}

// The extend flag is ignored, since a closed circle has no ends to continue.
Acad::ErrorStatus AcDbCircle::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                Adesk::Boolean) const
{
    assertReadEnabled();
    pointOnCurve = path().closestPointTo(givenPoint);
    return Acad::eOk;
}

// One cut, or none, leaves a single range of a full turn, which is refused. Cuts at pi/2 and pi
// give the arcs pi/2 to pi and pi to 5pi/2, the second running through the start angle.
Acad::ErrorStatus AcDbCircle::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const
{
    assertReadEnabled();
    std::vector<ParamRange> ranges;
    Acad::ErrorStatus status = splitRanges(params, ranges);
    if (status == Acad::eOk && ranges.size() < 2)
        return Acad::eInvalidInput;
    for (size_t i = 0; status == Acad::eOk && i < ranges.size(); ++i) {
        auto* piece = new AcDbArc(center_, normal_, radius_, ranges[i].from, ranges[i].to);
        piece->setPropertiesFrom(this);
        curveSegments.append(piece);
    }
    return status;
}

Acad::ErrorStatus AcDbCircle::getArea(double& area) const
{
    assertReadEnabled();
    area = std::numbers::pi * radius_ * radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kCircleVersion, version);
    if (status != Acad::eOk)
        return status;
    // The order of centre, radius and normal must match dwgOutFields; a change to the fields needs
    // a change in both.
    filer->readPoint3d(&center_);
    filer->readDouble(&radius_);
    filer->readVector3d(&normal_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kCircleVersion);
    if (status != Acad::eOk)
        return status;
    filer->writePoint3d(center_);
    filer->writeDouble(radius_);
    filer->writeVector3d(normal_);
    return filer->filerStatus();
}

Adesk::Boolean AcDbCircle::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    worldDraw->geometry().circle(center_, radius_, normal_);
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbCircle::subTransformBy(const AcGeMatrix3d& xform)
{
    // Both refusals come before the write check and before the first field changes.
    if (!keepsShape(xform))
        return Acad::eNotApplicable;
    const TransformedPlane plane = transformPlane(xform, normal_);
    if (!plane.isValid())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    // The rim point needs the old centre, normal and radius, so it is taken before they change.
    // Measuring its distance from the moved centre gives the new radius without working out a
    // scale: radius 2 under a scaling by 3 becomes 6.
    AcGePoint3d rim = center_ + normal_.perpVector().normal() * radius_;
    rim.transformBy(xform);
    center_.transformBy(xform);
    radius_ = center_.distanceTo(rim);
    normal_ = plane.normal;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    gripPoints.append(center_);
    const AcGeCircArc3d circle = path();
    // Appends the points at 0, pi/2, pi and 3pi/2. subMoveGripPointsAt turns an index back into
    // the same angle, so the two must change together.
    for (int quadrant = 0; quadrant < kQuadrantGrips; ++quadrant)
        gripPoints.append(circle.evalPoint(quadrant * 0.5 * std::numbers::pi));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    // The centre wins over quadrant grips chosen with it: moving the whole circle already carries
    // them along.
    if (indices.contains(kCenterGrip)) {
        center_ += offset;
        return Acad::eOk;
    }
    if (indices.isEmpty())
        return Acad::eOk;
    // Only the first index counts. Index 3 is quadrant 2, at angle pi; on a circle of radius 2
    // round the origin with normal Z, dragging it from (-2,0,0) by (-1,0,0) makes the radius 3.
    const int quadrant = indices.first() - 1;
    if (quadrant < 0 || quadrant >= kQuadrantGrips)
        return Acad::eInvalidIndex;
    const AcGePoint3d moved = path().evalPoint(quadrant * 0.5 * std::numbers::pi) + offset;
    const double radius = center_.distanceTo(moved);
    // A quadrant point dropped onto the centre would leave radius 0, so the old radius is kept.
    if (!(radius > 0.0))
        return Acad::eInvalidInput;
    radius_ = radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    stretchPoints.append(center_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    // Index 0 is the one point subGetStretchPoints offers; other indices are ignored without an
    // error.
    if (indices.contains(0))
        center_ += offset;
    return Acad::eOk;
}
