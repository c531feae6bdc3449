/*
 * Keeps a named coordinate point as a block reference whose insertion point is the measured point.
 * Scale and unit set the block's scale factors through calculateRefData and the label's height at
 * each draw. getCoordNum turns the position into metres, in world coordinates or in a system given
 * by ucsPoint_ and the block's rotation, and getCoordText formats the result. Reading a record can
 * also attach the reactor, and a record without a text height gets one later through
 * takeDefaultTextHeight.
 */
#include "QZTRCoordPoint.h"

#include "AnnotationDrawing.h"
#include "DrawSpaceData.h"
#include "DrawingLoadPass.h"
#include "DrawingScale.h"
#include "LabelCorners.h"
#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "QZTRCoordReactor.h"
#include "TransientReactors.h"

#include "CommandNames.h"
#include "KOBAR_ArxService.h"
#include "NumberText.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbIdMapping.h"
#include "db/EntityFiling.h"
#include "ge/AcGeScale3d.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRCoordPoint, AcDbBlockReference, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsProxyFlags, QZTRCOORDPOINT, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kCoordPointVersion = 2;
// This stays at 2 when the current version rises, since it marks where the record layout changed.
constexpr Adesk::UInt16 kFirstWithTextHeight = 2;
constexpr int kOwnSystemMode = 1;
// Three decimals of a metre, so the texts go down to the millimetre.
constexpr int kCoordinateDecimals = 3;

} // namespace

QZTRCoordPoint::QZTRCoordPoint() = default;
QZTRCoordPoint::~QZTRCoordPoint() = default;

CString QZTRCoordPoint::coordName() const
{
    assertReadEnabled();
    return coordName_;
}

Acad::ErrorStatus QZTRCoordPoint::setCoordName(const CString& coordName)
{
    assertWriteEnabled();
    coordName_ = coordName;
    return Acad::eOk;
}

AcDbObjectId QZTRCoordPoint::textStyle() const
{
    assertReadEnabled();
    return textStyle_;
}

Acad::ErrorStatus QZTRCoordPoint::setTextStyle(AcDbObjectId textStyle)
{
    assertWriteEnabled();
    textStyle_ = textStyle;
    return Acad::eOk;
}

double QZTRCoordPoint::textHeight() const
{
    assertReadEnabled();
    return textHeight_;
}

Acad::ErrorStatus QZTRCoordPoint::setTextHeight(double textHeight)
{
    assertWriteEnabled();
    textHeight_ = textHeight;
    return Acad::eOk;
}

Adesk::UInt16 QZTRCoordPoint::textPosition() const
{
    assertReadEnabled();
    return textPosition_;
}

Acad::ErrorStatus QZTRCoordPoint::setTextPosition(Adesk::UInt16 textPosition)
{
    assertWriteEnabled();
    textPosition_ = textPosition;
    return Acad::eOk;
}
Adesk::UInt16 QZTRCoordPoint::unit() const
{
    assertReadEnabled();
    return unit_;
}

Acad::ErrorStatus QZTRCoordPoint::setUnit(Adesk::UInt16 unit)
{
    assertWriteEnabled();
    unit_ = unit;
    return Acad::eOk;
}

AcDbObjectId QZTRCoordPoint::drawSpace() const
{
    assertReadEnabled();
    return drawSpace_;
}

Acad::ErrorStatus QZTRCoordPoint::setDrawSpace(AcDbObjectId drawSpace)
{
    assertWriteEnabled();
    drawSpace_ = drawSpace;
    return Acad::eOk;
}

Adesk::UInt16 QZTRCoordPoint::group() const
{
    assertReadEnabled();
    return group_;
}

Acad::ErrorStatus QZTRCoordPoint::setGroup(Adesk::UInt16 group)
{
    assertWriteEnabled();
    group_ = group;
    return Acad::eOk;
}

AcGePoint3d QZTRCoordPoint::ucsPoint() const
{
    assertReadEnabled();
    return ucsPoint_;
}

Acad::ErrorStatus QZTRCoordPoint::setUcsPoint(const AcGePoint3d& ucsPoint)
{
    assertWriteEnabled();
    ucsPoint_ = ucsPoint;
    return Acad::eOk;
}

Adesk::UInt16 QZTRCoordPoint::scale() const
{
    assertReadEnabled();
    return scale_;
}

Acad::ErrorStatus QZTRCoordPoint::setScale(Adesk::UInt16 scale)
{
    assertWriteEnabled();
    scale_ = scale;
    // The block's size is stored in its scale factors, so they must be set again after scale_ has
    // changed, or the symbol would keep its old size.
    calculateRefData();
    return Acad::eOk;
}

void QZTRCoordPoint::calculateRefData()
{
    assertWriteEnabled();
    const double factor = paperToDrawing(scale_, unit_);
    setScaleFactors(AcGeScale3d(factor, factor, factor));
}

void QZTRCoordPoint::getDrawSpaceData()
{
    assertWriteEnabled();
    const DrawSpaceData data = drawSpaceDataOf(drawSpace_);
    // The fields are set directly and not through setScale, so the scale factors are worked out
    // once, at the end, when both scale and unit are the new ones.
    scale_ = data.scale;
    unit_ = data.unit;
    setRotation(data.rotation);
    ucsPoint_ = data.origin;
    calculateRefData();
}

void QZTRCoordPoint::addNewReactor() const
{
    // Without a reactor to hand out, nothing is attached and the point still works as an entity.
    if (QZTRCoordReactor* reactor = coordReactor())
        reactor->attachTo(this);
}

void QZTRCoordPoint::getCoordNum(double& x, double& y, double& z, int mode) const
{
    assertReadEnabled();
    AcGePoint3d point = position();
    // Any other mode leaves the position in world coordinates.
    if (mode == kOwnSystemMode) {
        // The origin is subtracted before the turn, because the system turns about its origin.
        // With the origin (1000, 2000), a rotation of 90 degrees and the position (1000, 5000),
        // the difference (0, 3000) turns back to (3000, 0), which in a millimetre drawing gives x
        // = 3. The axes come from the block's own rotation, so turning the reference changes these
        // values too.
        AcGeVector3d own = point - ucsPoint_;
        own.rotateBy(-rotation(), AcGeVector3d::kZAxis);
        point = AcGePoint3d::kOrigin + own;
    }
    // Millimetre, centimetre and metre drawings all give metres.
    const double toMetres = validDrawingUnit(unit_) / 1000.0;
    x = point.x * toMetres;
    y = point.y * toMetres;
    z = point.z * toMetres;
}

void QZTRCoordPoint::getCoordText(CString& x, CString& y, CString& z, int mode) const
{
    double metresX = 0.0;
    double metresY = 0.0;
    double metresZ = 0.0;
    getCoordNum(metresX, metresY, metresZ, mode);
    x = decimalCommaText(metresX, kCoordinateDecimals);
    y = decimalCommaText(metresY, kCoordinateDecimals);
    z = decimalCommaText(metresZ, kCoordinateDecimals);
}

Adesk::Boolean QZTRCoordPoint::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    // The label is not part of the block, so the block's scale factors do not reach it and its
    // height is multiplied by the same factor here.
    drawCornerLabel(worldDraw, *this, coordName_, textStyle_, paperToDrawing(scale_, unit_) * textHeight_,
                    textPosition_);
    return AcDbBlockReference::subWorldDraw(worldDraw);
}

Acad::ErrorStatus QZTRCoordPoint::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    // Other commands keep the corner, even with a mirroring matrix. A mirror across a vertical
    // line takes a label from upper right (1) to upper left (2).
    if (getCommandNames() == L"MIRROR")
        textPosition_ = static_cast<Adesk::UInt16>(mirroredCorner(textPosition_, xform));
    return AcDbBlockReference::subTransformBy(xform);
}

Acad::ErrorStatus QZTRCoordPoint::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                               Adesk::Boolean isPrimary) const
{
    // A local copy, since the next call may change it and the mapping's own context must stay as
    // it is.
    AcDb::DeepCloneType context = idMap.deepCloneContext();
    adjustDeepCloneContext(context);
    // In any other context the point is left out of the copy: the call succeeds but clone is not
    // set here, so a caller cannot take success to mean that there is a new object.
    if (context != AcDb::kDcCopy && context != AcDb::kDcExplode && context != AcDb::kDcInsert)
        return Acad::eOk;
    return AcDbBlockReference::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus QZTRCoordPoint::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                                   Adesk::GsMarker, Adesk::GsMarker) const
{
    // No intersection points are offered, in place of the block reference's own answer.
    return Acad::eOk;
}

Acad::ErrorStatus QZTRCoordPoint::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                                   AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRCoordPoint::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                    const AcGePoint3d&, const AcGeMatrix3d&,
                                                    AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    assertReadEnabled();
    // The node snap gives the insertion point. The base class is not asked, so the lines of the
    // symbol offer no snaps through this method.
    if (osnapMode == AcDb::kOsModeNode)
        snapPoints.append(position());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRCoordPoint::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                    const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                    AcDbIntArray& geomIds, const AcGeMatrix3d&) const
{
    // Forwarding keeps both forms giving the same point.
    return subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}

void QZTRCoordPoint::takeDefaultTextHeight()
{
    assertWriteEnabled();
    // Without a service the height keeps its present value.
    if (KOBAR_ArxService* service = objectsService())
        textHeight_ = service->getDblData(L"coordPointTextHeight");
}

Acad::ErrorStatus QZTRCoordPoint::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbBlockReference::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // The version goes ahead of the fields so that dwgInFields knows the layout before it reads
    // any of them.
    filer->writeItem(kCoordPointVersion);
    filer->writeItem(coordName_);
    filer->writeItem(textStyle_);
    filer->writeItem(textHeight_);
    filer->writeItem(textPosition_);
    filer->writeItem(group_);
    filer->writeItem(scale_);
    filer->writeItem(unit_);
    filer->writeItem(drawSpace_);
    filer->writeItem(ucsPoint_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRCoordPoint::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbBlockReference::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kCoordPointVersion, version); read != Acad::eOk)
        return read;
    // Not before: a record of a later version is read into a proxy, and this object is deleted.
    const AcDb::FilerType type = filer->filerType();
    // The reactor is attached for an object coming from a file or a clone; other filers, undo
    // among them, skip this step.
    if (type == AcDb::kFileFiler || type == AcDb::kDeepCloneFiler || type == AcDb::kWblockCloneFiler)
        addNewReactor();
    filer->readItem(coordName_);
    filer->readItem(&textStyle_);
    // A version 1 record goes straight from the style to the text position. Reading a height there
    // would take the position's data and shift every later field.
    if (version >= kFirstWithTextHeight)
        filer->readItem(&textHeight_);
    filer->readItem(&textPosition_);
    filer->readItem(&group_);
    filer->readItem(&scale_);
    filer->readItem(&unit_);
    filer->readItem(&drawSpace_);
    filer->readItem(&ucsPoint_);
    // The drawing's setting is that of the drawing read, which the service answers for once it is
    // loaded.
    if (version < kFirstWithTextHeight && filer->filerStatus() == Acad::eOk)
        afterDrawingRead(this, &QZTRCoordPoint::takeDefaultTextHeight);
    return filer->filerStatus();
}
