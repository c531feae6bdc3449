/*
 * Holds one position and serves it to drawing, filing, transforms and grip editing. The accessors
 * and overrides assert read or write access before they touch position_. Filing runs the base
 * class first, then the record version, then the point, and reading must keep the order of
 * writing. The point has a single grip, its position, listed at index 0.
 */
#include "db/AcDbPoint.h"

#include "db/EntityFiling.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbPoint, AcDbEntity, ACRX_CONSTRUCTOR(AcDbPoint), L"POINT")

namespace {
constexpr Adesk::UInt16 kPointVersion = 1;
} // namespace

AcDbPoint::AcDbPoint() = default;

AcDbPoint::AcDbPoint(const AcGePoint3d& position) : position_(position) {}

AcDbPoint::~AcDbPoint() = default;

AcGePoint3d AcDbPoint::position() const
{
    assertReadEnabled();
    return position_;
}

Acad::ErrorStatus AcDbPoint::setPosition(const AcGePoint3d& position)
{
    assertWriteEnabled();
    position_ = position;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kPointVersion, version);
    // Stops before the point is read, so a failed base read or version leaves position_ as it was.
    if (status != Acad::eOk)
        return status;
    filer->readPoint3d(&position_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPoint::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kPointVersion);
    if (status != Acad::eOk)
        return status;
    filer->writePoint3d(position_);
    return filer->filerStatus();
}

Adesk::Boolean AcDbPoint::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    // A dot: the display mode of a new drawing.
    const AcGePoint3d points[2] = {position_, position_};
    // Two equal points make a line of no length, which stands for the dot.
    worldDraw->geometry().polyline(2, points);
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbPoint::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    position_.transformBy(xform);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    gripPoints.append(position_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    // Other indices match no grip and change nothing; a repeated 0 still moves the point once.
    if (indices.contains(0))
        position_ += offset;
    return Acad::eOk;
}
