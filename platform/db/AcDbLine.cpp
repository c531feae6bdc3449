/*
 * Implements a line entity stored as two points and a normal. The curve parameter is the distance
 * from the start, from 0 to the length, so parameter and distance queries share one range check
 * and the derivatives go through getPointAtParam for theirs. Public access first asserts that the
 * object is open for reading or writing. Filing writes a version and then the three fields, and
 * reading has to follow the same order. Grips and stretch points are addressed by their position
 * in the lists handed out, which ties each getter to its mover.
 */
#include "db/AcDbLine.h"

#include "db/EntityFiling.h"
#include "db/EntityPlane.h"
#include "ge/AcGeLine3d.h"
#include "ge/AcGeLineSeg3d.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbLine, AcDbCurve, ACRX_CONSTRUCTOR(AcDbLine), L"LINE")

namespace {
constexpr Adesk::UInt16 kLineVersion = 1;
// The values are the positions at which subGetGripPoints appends its points, so the two must
// change together.
enum LineGrip { kStartGrip, kMiddleGrip, kEndGrip };
} // namespace

AcDbLine::AcDbLine() = default;

AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : start_(start), end_(end) {}

AcDbLine::~AcDbLine() = default;

AcGePoint3d AcDbLine::startPoint() const
{
    assertReadEnabled();
    return start_;
}

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    start_ = point;
    return Acad::eOk;
}

AcGePoint3d AcDbLine::endPoint() const
{
    assertReadEnabled();
    return end_;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    end_ = point;
    return Acad::eOk;
}

AcGeVector3d AcDbLine::normal() const
{
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& normal)
{
    // A zero vector has no direction to normalize. It is refused before the write assertion, so a
    // rejected call leaves the object unmodified.
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = normal.normal();
    return Acad::eOk;
}

// Makes no access check of its own; its callers have asserted read access by then.
double AcDbLine::length() const { return start_.distanceTo(end_); }

Acad::ErrorStatus AcDbLine::getStartParam(double& param) const
{
    assertReadEnabled();
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndParam(double& param) const
{
    assertReadEnabled();
    param = length();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getPointAtParam(double param, AcGePoint3d& point) const
{
    assertReadEnabled();
    const double len = length();
    // The tolerance accepts parameters that rounding pushed just past an end. They are not
    // clamped, so the point may lie outside the segment by up to that tolerance.
    const double tol = AcGeContext::gTol.equalPoint();
    if (param < -tol || param > len + tol)
        return Acad::eInvalidInput;
    // For a line from (0,0,0) to (10,0,0), parameter 4 gives the fraction 0.4 and the point
    // (4,0,0). A line of zero length yields its start and avoids the division by zero.
    point = len > 0.0 ? start_ + (end_ - start_) * (param / len) : start_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    assertReadEnabled();
    const AcGeLineSeg3d segment(start_, end_);
    // Points off the segment are refused, including those on its extension, which keeps the result
    // within the parameter range.
    if (!segment.isOn(point))
        return Acad::eInvalidInput;
    param = start_.distanceTo(point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getDistAtParam(double param, double& dist) const
{
    assertReadEnabled();
    const double tol = AcGeContext::gTol.equalPoint();
    if (param < -tol || param > length() + tol)
        return Acad::eInvalidInput;
    // Parameter and distance are the same number on a line, so a valid one is passed through
    // unchanged.
    dist = param;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getParamAtDist(double dist, double& param) const
{
    // The conversion is the identity, so the opposite direction can use the same check.
    return getDistAtParam(dist, param);
}

Acad::ErrorStatus AcDbLine::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const
{
    AcGePoint3d point;
    // Called only for its access and range checks; the point is not used.
    Acad::ErrorStatus status = getPointAtParam(param, point);
    // A unit vector, because the parameter advances by one for each unit of distance.
    if (status == Acad::eOk)
        firstDeriv = (end_ - start_).normal();
    return status;
}

Acad::ErrorStatus AcDbLine::getSecondDeriv(double param, AcGeVector3d& secondDeriv) const
{
    AcGePoint3d point;
    Acad::ErrorStatus status = getPointAtParam(param, point);
    // The direction is constant, so the second derivative is the zero vector at each valid
    // parameter.
    if (status == Acad::eOk)
        secondDeriv = AcGeVector3d::kIdentity;
    return status;
}

Acad::ErrorStatus AcDbLine::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                              Adesk::Boolean extend) const
{
    assertReadEnabled();
    // Coinciding ends define no direction for the line classes below, so the start is the answer.
    if (start_.isEqualTo(end_)) {
        pointOnCurve = start_;
        return Acad::eOk;
    }
    // On a line from (0,0,0) to (10,0,0), the point (15,3,0) gives (15,0,0) when extended and the
    // end (10,0,0) otherwise.
    pointOnCurve = extend ? AcGeLine3d(start_, end_).closestPointTo(givenPoint)
                          : AcGeLineSeg3d(start_, end_).closestPointTo(givenPoint);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const
{
    assertReadEnabled();
    std::vector<ParamRange> ranges;
    // If the parameters are rejected, the loop does not run and no piece is appended.
    Acad::ErrorStatus status = splitRanges(params, ranges);
    for (size_t i = 0; status == Acad::eOk && i < ranges.size(); ++i) {
        AcGePoint3d from;
        AcGePoint3d to;
        getPointAtParam(ranges[i].from, from);
        getPointAtParam(ranges[i].to, to);
        auto* piece = new AcDbLine(from, to);
        piece->setPropertiesFrom(this);
        // The two-point constructor leaves the normal at the Z axis, so it is copied here. The
        // pieces are new objects handed over as raw pointers, and the caller has to take care of
        // them.
        piece->normal_ = normal_;
        curveSegments.append(piece);
    }
    return status;
}

Acad::ErrorStatus AcDbLine::getArea(double& area) const
{
    assertReadEnabled();
    area = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kLineVersion, version);
    if (status != Acad::eOk)
        return status;
    // Same order as in dwgOutFields. The filer's status is returned at the end and covers the
    // three reads.
    filer->readPoint3d(&start_);
    filer->readPoint3d(&end_);
    filer->readVector3d(&normal_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kLineVersion);
    if (status != Acad::eOk)
        return status;
    filer->writePoint3d(start_);
    filer->writePoint3d(end_);
    filer->writeVector3d(normal_);
    return filer->filerStatus();
}

Adesk::Boolean AcDbLine::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    const AcGePoint3d points[2] = {start_, end_};
    worldDraw->geometry().polyline(2, points, &normal_);
    // True tells the graphics system that drawing is complete and no viewport-specific pass is
    // needed.
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbLine::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    start_.transformBy(xform);
    end_.transformBy(xform);
    // The normal follows the transform while that leaves it a direction.
    const AcGeVector3d turned = transformedDirection(xform, normal_);
    // A transform that flattens the normal to nothing keeps the old one, so the normal does not
    // become a zero vector.
    if (!turned.isZeroLength())
        normal_ = turned;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    gripPoints.append(start_);
    gripPoints.append(start_ + (end_ - start_) * 0.5);
    gripPoints.append(end_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    // Flags are collected first so that each end moves at most once. With the start and middle
    // grips both selected, the start still moves by one offset, not two.
    bool moveStart = false;
    bool moveEnd = false;
    for (int index : indices) {
        moveStart = moveStart || index == kStartGrip || index == kMiddleGrip;
        moveEnd = moveEnd || index == kEndGrip || index == kMiddleGrip;
    }
    if (moveStart)
        start_ += offset;
    if (moveEnd)
        end_ += offset;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    stretchPoints.append(start_);
    stretchPoints.append(end_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    // 0 and 1 are the positions of start and end as appended by subGetStretchPoints.
    if (indices.contains(0))
        start_ += offset;
    if (indices.contains(1))
        end_ += offset;
    return Acad::eOk;
}
