/*
 * Keeps the three points that define an aligned dimension and turns them into the linear
 * definition its base class asks for. Each setter stores a point and then calls changed(). No
 * direction is stored: linearDefinition derives it from the two extension line origins whenever it
 * is called. Filing puts the base class data first, then a version number, then the points.
 */
#include "db/AcDbAlignedDimension.h"

#include "db/EntityFiling.h"
#include "db/EntityPlane.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbAlignedDimension, AcDbDimension, ACRX_CONSTRUCTOR(AcDbAlignedDimension), L"DIMENSION")

namespace {
constexpr Adesk::UInt16 kAlignedDimensionVersion = 1;
} // namespace

AcDbAlignedDimension::AcDbAlignedDimension() = default;

// The points are listed in the member order of LinearDimensionPoints. A null text skips
// setDimensionText, so the text stays as the base class constructor left it.
AcDbAlignedDimension::AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                                           const AcGePoint3d& dimLinePoint, const ACHAR* dimText,
                                           AcDbObjectId dimStyle)
    : points_{xLine1Point, xLine2Point, dimLinePoint}
{
    if (dimText != nullptr)
        setDimensionText(dimText);
    setDimensionStyle(dimStyle);
}

AcDbAlignedDimension::~AcDbAlignedDimension() = default;

AcGePoint3d AcDbAlignedDimension::xLine1Point() const
{
    assertReadEnabled();
    return points_.xLine1Point;
}

Acad::ErrorStatus AcDbAlignedDimension::setXLine1Point(const AcGePoint3d& point)
{
    assertWriteEnabled();
    points_.xLine1Point = point;
    changed();
    return Acad::eOk;
}

AcGePoint3d AcDbAlignedDimension::xLine2Point() const
{
    assertReadEnabled();
    return points_.xLine2Point;
}

Acad::ErrorStatus AcDbAlignedDimension::setXLine2Point(const AcGePoint3d& point)
{
    assertWriteEnabled();
    points_.xLine2Point = point;
    changed();
    return Acad::eOk;
}

AcGePoint3d AcDbAlignedDimension::dimLinePoint() const
{
    assertReadEnabled();
    return points_.dimLinePoint;
}

Acad::ErrorStatus AcDbAlignedDimension::setDimLinePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    points_.dimLinePoint = point;
    changed();
    return Acad::eOk;
}

AcDbDimension::LinearDefinition AcDbAlignedDimension::linearDefinition() const
{
    // The line between the origins, seen in the dimension's plane, gives the direction.
    const AcGeVector3d between = points_.xLine2Point - points_.xLine1Point;
    // The direction vector is hung on the origin, so where the dimension lies does not matter.
    // Origins (1,1,0) and (4,4,0) with a Z normal give the vector (3,3,0) and a rotation of 45
    // degrees. Coincident origins have no direction and give 0.
    const double rotation = between.isZeroLength()
                                ? 0.0
                                : entityAngle(AcGePoint3d::kOrigin, normal(), AcGePoint3d::kOrigin + between);
    return {points_.xLine1Point, points_.xLine2Point, points_.dimLinePoint, rotation};
}

// The new normal is not needed here: the direction is worked out later from the transformed
// points.
void AcDbAlignedDimension::transformDefiningPoints(const AcGeMatrix3d& xform, const AcGeVector3d&)
{
    points_.transformBy(xform);
}

void AcDbAlignedDimension::moveDefiningPoints(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    points_.move(indices, offset);
}

Acad::ErrorStatus AcDbAlignedDimension::dwgInFields(AcDbDwgFiler* filer)
{
    Acad::ErrorStatus status = AcDbDimension::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    // A failure in the base class data or the version stops the read before the points, which then
    // keep their values.
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kAlignedDimensionVersion, version);
    if (status != Acad::eOk)
        return status;
    points_.dwgInFields(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbAlignedDimension::dwgOutFields(AcDbDwgFiler* filer) const
{
    Acad::ErrorStatus status = AcDbDimension::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kAlignedDimensionVersion);
    if (status != Acad::eOk)
        return status;
    points_.dwgOutFields(filer);
    return filer->filerStatus();
}
