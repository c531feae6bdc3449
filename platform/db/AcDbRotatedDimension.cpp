/*
 * Holds a linear dimension measured along a fixed direction: three defining points and a rotation
 * angle in the dimension's plane. The base class gets them through linearDefinition and changes
 * them through the transform and move hooks, while the setters store a value and then call
 * changed(). Filing puts a version, the points and the rotation after the base class's data.
 */
#include "db/AcDbRotatedDimension.h"

#include "db/EntityFiling.h"
#include "db/EntityPlane.h"
#include "rx/AcRxClass.h"

#include <cmath>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbRotatedDimension, AcDbDimension, ACRX_CONSTRUCTOR(AcDbRotatedDimension), L"DIMENSION")

namespace {
constexpr Adesk::UInt16 kRotatedDimensionVersion = 1;
} // namespace

AcDbRotatedDimension::AcDbRotatedDimension() = default;

AcDbRotatedDimension::AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point,
                                           const AcGePoint3d& xLine2Point, const AcGePoint3d& dimLinePoint,
                                           const ACHAR* dimText, AcDbObjectId dimStyle)
    : points_{xLine1Point, xLine2Point, dimLinePoint}, rotation_(rotation)
{
    // Null text is skipped, which leaves the text as the base class set it up.
    if (dimText != nullptr)
        setDimensionText(dimText);
    setDimensionStyle(dimStyle);
}

AcDbRotatedDimension::~AcDbRotatedDimension() = default;

AcGePoint3d AcDbRotatedDimension::xLine1Point() const
{
    assertReadEnabled();
    return points_.xLine1Point;
}

Acad::ErrorStatus AcDbRotatedDimension::setXLine1Point(const AcGePoint3d& point)
{
    assertWriteEnabled();
    points_.xLine1Point = point;
    changed();
    return Acad::eOk;
}

AcGePoint3d AcDbRotatedDimension::xLine2Point() const
{
    assertReadEnabled();
    return points_.xLine2Point;
}

Acad::ErrorStatus AcDbRotatedDimension::setXLine2Point(const AcGePoint3d& point)
{
    assertWriteEnabled();
    points_.xLine2Point = point;
    changed();
    return Acad::eOk;
}

AcGePoint3d AcDbRotatedDimension::dimLinePoint() const
{
    assertReadEnabled();
    return points_.dimLinePoint;
}

Acad::ErrorStatus AcDbRotatedDimension::setDimLinePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    points_.dimLinePoint = point;
    changed();
    return Acad::eOk;
}

double AcDbRotatedDimension::rotation() const
{
    assertReadEnabled();
    return rotation_;
}

Acad::ErrorStatus AcDbRotatedDimension::setRotation(double rotation)
{
    assertWriteEnabled();
    rotation_ = rotation;
    changed();
    return Acad::eOk;
}

AcDbDimension::LinearDefinition AcDbRotatedDimension::linearDefinition() const
{
    return {points_.xLine1Point, points_.xLine2Point, points_.dimLinePoint, rotation_};
}

// The rotation is an angle from an axis derived from the normal, so it cannot simply be kept. It
// is turned into a direction in the old plane, transformed, and measured again in the new one: 30
// degrees turned by 45 about the normal becomes 75. normal() must still give the old normal when
// this runs.
void AcDbRotatedDimension::transformDefiningPoints(const AcGeMatrix3d& xform, const AcGeVector3d& newNormal)
{
    const AcGeVector3d oldNormal = normal();
    const AcGeVector3d xAxis = oldNormal.perpVector().normal();
    const AcGeVector3d along = xAxis * std::cos(rotation_) + oldNormal.crossProduct(xAxis) * std::sin(rotation_);
    // A matrix applied to a vector leaves out its translation, so a plain move keeps the
    // direction.
    rotation_ = entityAngle(AcGePoint3d::kOrigin, newNormal, AcGePoint3d::kOrigin + xform * along);
    points_.transformBy(xform);
}

void AcDbRotatedDimension::moveDefiningPoints(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    // The rotation stays as it is: moving a point does not turn the direction of measurement.
    points_.move(indices, offset);
}

Acad::ErrorStatus AcDbRotatedDimension::dwgInFields(AcDbDwgFiler* filer)
{
    Acad::ErrorStatus status = AcDbDimension::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kRotatedDimensionVersion, version);
    if (status != Acad::eOk)
        return status;
    points_.dwgInFields(filer);
    filer->readDouble(&rotation_);
    // The reads above go unchecked one by one; the filer's status reports a failure in either.
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbRotatedDimension::dwgOutFields(AcDbDwgFiler* filer) const
{
    Acad::ErrorStatus status = AcDbDimension::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kRotatedDimensionVersion);
    if (status != Acad::eOk)
        return status;
    points_.dwgOutFields(filer);
    filer->writeDouble(rotation_);
    return filer->filerStatus();
}
