/*
 * Draws, edits and files a stand-alone marker symbol that is placed by one insertion point and
 * sized by the ratio of its scale to its unit. Drawing works from the values held in the object
 * and does not look at the drawing space, so changed settings show once getDrawSpaceData or the
 * setters have renewed them. Writer and reader must keep the same field order, with later fields
 * guarded by the record version.
 */
#include "QZTRMarkFrei.h"

#include "DrawSpaceData.h"
#include "MarkSymbols.h"
#include "ObjectsModuleClasses.h"

#include "CommandNames.h"

#include "db/AcDbDwgFiler.h"
#include "db/EntityFiling.h"
#include "rx/AcRxClass.h"

#include <cmath>

// Registered directly under AcDbEntity, so a cast to QZTRMark gives null and the marker protocol
// does not reach this class.
ACRX_DXF_DEFINE_MEMBERS(QZTRMarkFrei, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRMARKFREI, kObjectsDbAppText)

namespace {
// A new field goes to the end of the record, with a higher version here and a test for it in
// dwgInFields, so that older records stay readable.
constexpr Adesk::UInt16 kMarkFreiVersion = 2;
// Rotation and drawing space came with version 2.
constexpr Adesk::UInt16 kVersionDrawSpace = 2;
} // namespace

QZTRMarkFrei::QZTRMarkFrei() = default;
QZTRMarkFrei::~QZTRMarkFrei() = default;

AcGePoint3d QZTRMarkFrei::insPoint() const
{
    assertReadEnabled();
    return insPoint_;
}

Acad::ErrorStatus QZTRMarkFrei::setInsPoint(const AcGePoint3d& point)
{
    // Has to come before the assignment, because it checks the open mode and records the old state
    // for undo.
    assertWriteEnabled();
    insPoint_ = point;
    return Acad::eOk;
}

Adesk::UInt8 QZTRMarkFrei::type() const
{
    assertReadEnabled();
    return type_;
}

Acad::ErrorStatus QZTRMarkFrei::setType(Adesk::UInt8 type)
{
    assertWriteEnabled();
    type_ = type;
    return Acad::eOk;
}

Adesk::UInt16 QZTRMarkFrei::scale() const
{
    assertReadEnabled();
    return scale_;
}

Acad::ErrorStatus QZTRMarkFrei::setScale(Adesk::UInt16 scale)
{
    assertWriteEnabled();
    scale_ = scale;
    return Acad::eOk;
}

Adesk::UInt16 QZTRMarkFrei::unit() const
{
    assertReadEnabled();
    return unit_;
}

Acad::ErrorStatus QZTRMarkFrei::setUnit(Adesk::UInt16 unit)
{
    assertWriteEnabled();
    unit_ = unit;
    return Acad::eOk;
}

double QZTRMarkFrei::rotation() const
{
    assertReadEnabled();
    return rotation_;
}

Acad::ErrorStatus QZTRMarkFrei::setRotation(double rotation)
{
    assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

AcDbObjectId QZTRMarkFrei::drawSpace() const
{
    assertReadEnabled();
    return drawSpace_;
}

Acad::ErrorStatus QZTRMarkFrei::setDrawSpace(AcDbObjectId drawSpaceId)
{
    assertWriteEnabled();
    drawSpace_ = drawSpaceId;
    return Acad::eOk;
}

void QZTRMarkFrei::getDrawSpaceData()
{
    assertWriteEnabled();
    takeDrawSpaceData(*this);
}

Adesk::Boolean QZTRMarkFrei::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    // Symbol lengths are multiplied by scale / unit: scale 50 with unit 10 makes them five times
    // as long.
    assertReadEnabled();
    // A damaged unit of 0 draws at scale size rather than infinitely large.
    const double factor = unit_ == 0 ? scale_ : static_cast<double>(scale_) / unit_;
    if (type_ == kRising || type_ == kFalling) {
        const AcGeVector3d slope = type_ == kRising ? AcGeVector3d(1, 1, 0) : AcGeVector3d(-1, 1, 0);
        // A rising dash with a quarter turn of rotation points to (-0.71, 0.71) and so looks like
        // an unturned falling one.
        const AcGeVector3d direction = turnedAboutZ(slope.normal(), rotation_);
        drawMarkDash(worldDraw, insPoint_, direction, markGeometry(L"lengthDiagonal") * factor);
    } else {
        drawMarkCircle(worldDraw, insPoint_, markGeometry(L"radiusCircle") * factor);
    }
    return Adesk::kFalse;
}

Acad::ErrorStatus QZTRMarkFrei::subErase(Adesk::Boolean erasing)
{
    // When an erase is taken back, `erasing` is false, and that passes even while the command
    // runs.
    if (erasing && getCommandNames() == L"BLOCKERASE")
        return Acad::eNotApplicable;
    return AcDbEntity::subErase(erasing);
}

Acad::ErrorStatus QZTRMarkFrei::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    // Size does not take part: scaling by 2 about the origin moves a symbol from (3, 4) to (6, 8)
    // and draws it as large as before.
    insPoint_.transformBy(xform);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMarkFrei::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    gripPoints.append(insPoint_);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMarkFrei::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    // There is a single grip, so the index values need no check; an empty list moves nothing.
    if (!indices.isEmpty())
        insPoint_ += offset;
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMarkFrei::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                  const AcGePoint3d&, const AcGeMatrix3d&,
                                                  AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    assertReadEnabled();
    snapPoints.append(insPoint_);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMarkFrei::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                                 Adesk::GsMarker, Adesk::GsMarker) const
{
    // Adding no point and answering eOk reports "no crossing" rather than an error.
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMarkFrei::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                                 AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMarkFrei::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kMarkFreiVersion);
    filer->writeItem(insPoint_);
    filer->writeItem(type_);
    filer->writeItem(unit_);
    filer->writeItem(scale_);
    filer->writeItem(rotation_);
    filer->writeItem(drawSpace_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRMarkFrei::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kMarkFreiVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&insPoint_);
    filer->readItem(&type_);
    filer->readItem(&unit_);
    filer->readItem(&scale_);
    // Reset before the version test: a version 1 record ends after the scale, and the object must
    // not keep a rotation or drawing space it held earlier.
    rotation_ = 0.0;
    drawSpace_.setNull();
    if (version >= kVersionDrawSpace) {
        filer->readItem(&rotation_);
        filer->readItem(&drawSpace_);
    }
    return filer->filerStatus();
}
