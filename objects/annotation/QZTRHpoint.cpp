/*
 * Draws a block reference with a text label at one of its corners; the text is put together at
 * each drawing from the point's own text and the level of the mark it links to. Scale and unit
 * give one factor that sizes both block and label, so the two stay in proportion. A copy is cut
 * loose from the mark and keeps the text it showed. Filing writes a versioned record that is read
 * back in the same order, and reading from a file or a clone also attaches the shared reactor that
 * watches for erasing.
 */
#include "QZTRHpoint.h"

#include "AnnotationDrawing.h"
#include "DrawSpaceData.h"
#include "DrawingScale.h"
#include "LabelCorners.h"
#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"
#include "QZTRHkote.h"
#include "QZTRHpointReactor.h"
#include "TransientReactors.h"

#include "CommandNames.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/EntityFiling.h"
#include "ge/AcGeScale3d.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRHpoint, AcDbBlockReference, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRHPOINT, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kHpointVersion = 2;
// Records before version 2 end in a point that nothing reads any more.
constexpr Adesk::UInt16 kFirstWithoutOldPoint = 2;

// The level text of the mark, or none when it cannot be opened.
CString levelOf(AcDbObjectId hkoteId)
{
    AcDbObjectPointer<QZTRHkote> mark(hkoteId, AcDb::kForRead);
    return mark.openStatus() == Acad::eOk ? mark->getHpointText() : CString();
}

} // namespace

QZTRHpoint::QZTRHpoint() = default;
QZTRHpoint::~QZTRHpoint() = default;

AcDbObjectId QZTRHpoint::hkoteId() const
{
    assertReadEnabled();
    return hkoteId_;
}

Acad::ErrorStatus QZTRHpoint::setHkoteId(AcDbObjectId hkoteId)
{
    // The assert comes before the assignment because it also records the object's present state
    // for undo; called afterwards, it would record the new value. Only this side of the link
    // changes here, not the mark's own list.
    assertWriteEnabled();
    hkoteId_ = hkoteId;
    return Acad::eOk;
}

CString QZTRHpoint::textOver() const
{
    assertReadEnabled();
    return textOver_;
}

Acad::ErrorStatus QZTRHpoint::setTextOver(const CString& textOver)
{
    assertWriteEnabled();
    textOver_ = textOver;
    return Acad::eOk;
}

AcDbObjectId QZTRHpoint::textStyle() const
{
    assertReadEnabled();
    return textStyle_;
}

Acad::ErrorStatus QZTRHpoint::setTextStyle(AcDbObjectId textStyle)
{
    assertWriteEnabled();
    textStyle_ = textStyle;
    return Acad::eOk;
}

double QZTRHpoint::textHeight() const
{
    assertReadEnabled();
    return textHeight_;
}

Acad::ErrorStatus QZTRHpoint::setTextHeight(double textHeight)
{
    assertWriteEnabled();
    textHeight_ = textHeight;
    return Acad::eOk;
}

Adesk::UInt16 QZTRHpoint::textPosition() const
{
    assertReadEnabled();
    return textPosition_;
}

Acad::ErrorStatus QZTRHpoint::setTextPosition(Adesk::UInt16 textPosition)
{
    assertWriteEnabled();
    textPosition_ = textPosition;
    return Acad::eOk;
}
Adesk::UInt16 QZTRHpoint::unit() const
{
    assertReadEnabled();
    return unit_;
}

Acad::ErrorStatus QZTRHpoint::setUnit(Adesk::UInt16 unit)
{
    assertWriteEnabled();
    unit_ = unit;
    return Acad::eOk;
}

AcDbObjectId QZTRHpoint::drawSpace() const
{
    assertReadEnabled();
    return drawSpace_;
}

Acad::ErrorStatus QZTRHpoint::setDrawSpace(AcDbObjectId drawSpace)
{
    assertWriteEnabled();
    drawSpace_ = drawSpace;
    return Acad::eOk;
}

Adesk::UInt16 QZTRHpoint::scale() const
{
    assertReadEnabled();
    return scale_;
}

Acad::ErrorStatus QZTRHpoint::setScale(Adesk::UInt16 scale)
{
    assertWriteEnabled();
    scale_ = scale;
    // The unit goes into the same factor, so a new unit is set before the scale: with scale /
    // unit, 1:50 and unit 10 give 5 in each direction.
    calculateRefData();
    return Acad::eOk;
}

void QZTRHpoint::calculateRefData()
{
    assertWriteEnabled();
    const double factor = paperToDrawing(scale_, unit_);
    setScaleFactors(AcGeScale3d(factor, factor, factor));
}

void QZTRHpoint::getDrawSpaceData()
{
    assertWriteEnabled();
    // Scale and unit are both stored before the one recalculation; going through setScale would
    // calculate with the old unit.
    const DrawSpaceData data = drawSpaceDataOf(drawSpace_);
    scale_ = data.scale;
    unit_ = data.unit;
    setRotation(data.rotation);
    calculateRefData();
}

CString QZTRHpoint::getPointHeight() const
{
    assertReadEnabled();
    // Nothing is cached: with the text "H <>" and the mark at "2.50" the result is "H 2.50", and a
    // changed mark shows at the next drawing.
    return fillLevelText(textOver_, levelOf(hkoteId_));
}

void QZTRHpoint::addNewReactor() const
{
    if (QZTRHpointReactor* reactor = hpointReactor())
        reactor->attachTo(this);
}

Adesk::Boolean QZTRHpoint::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    // The paper height is multiplied by the factor the block is scaled with: 2.5 at a factor of 5
    // gives a label 12.5 high.
    drawCornerLabel(worldDraw, *this, getPointHeight(), textStyle_, paperToDrawing(scale_, unit_) * textHeight_,
                    textPosition_);
    return AcDbBlockReference::subWorldDraw(worldDraw);
}

Acad::ErrorStatus QZTRHpoint::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    // The corner changes only under the MIRROR command; in other commands the label keeps its
    // corner, whatever the matrix.
    if (getCommandNames() == L"MIRROR")
        textPosition_ = static_cast<Adesk::UInt16>(mirroredCorner(textPosition_, xform));
    return AcDbBlockReference::subTransformBy(xform);
}

Acad::ErrorStatus QZTRHpoint::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                           Adesk::Boolean isPrimary) const
{
    AcDb::DeepCloneType context = idMap.deepCloneContext();
    adjustDeepCloneContext(context);
    // In other contexts the point reports eOk without making a clone, and clone stays as it came
    // in.
    if (context != AcDb::kDcCopy && context != AcDb::kDcExplode && context != AcDb::kDcInsert)
        return Acad::eOk;
    const Acad::ErrorStatus status = AcDbBlockReference::subDeepClone(owner, clone, idMap, isPrimary);
    // A copy keeps the level it shows as plain text: the mark stays with the original points.
    if (auto* copy = QZTRHpoint::cast(clone); status == Acad::eOk && copy != nullptr) {
        // The level is read through the source's link. The null link set next keeps a later
        // erasing of the copy from touching the mark, since the reactor then finds no mark to
        // open.
        copy->textOver_ = fillLevelText(textOver_, levelOf(hkoteId_));
        copy->hkoteId_.setNull();
    }
    return status;
}

Acad::ErrorStatus QZTRHpoint::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&, Adesk::GsMarker,
                                               Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRHpoint::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&, AcGePoint3dArray&,
                                               Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRHpoint::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                AcDbIntArray&) const
{
    assertReadEnabled();
    // The insertion point is the one snap offered, and only for Node; the base class is not asked,
    // so the block's own lines give no snaps here.
    if (osnapMode == AcDb::kOsModeNode)
        snapPoints.append(position());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRHpoint::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                AcDbIntArray& geomIds, const AcGeMatrix3d&) const
{
    return subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}

Acad::ErrorStatus QZTRHpoint::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbBlockReference::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kHpointVersion);
    // The id types of the members pick the overload: mark and text style are filed as hard
    // pointers, which a wblock clone follows, the drawing space as a soft one, which it does not.
    filer->writeItem(hkoteId_);
    filer->writeItem(textOver_);
    filer->writeItem(textStyle_);
    filer->writeItem(textHeight_);
    filer->writeItem(textPosition_);
    filer->writeItem(scale_);
    filer->writeItem(unit_);
    filer->writeItem(drawSpace_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRHpoint::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbBlockReference::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kHpointVersion, version); read != Acad::eOk)
        return read;
    // Not before: a record of a later version is read into a proxy, and this object is deleted.
    const AcDb::FilerType type = filer->filerType();
    // These filers fill a new object that goes into a drawing and must be watched; the others,
    // undo among them, only restore the fields.
    if (type == AcDb::kFileFiler || type == AcDb::kDeepCloneFiler || type == AcDb::kWblockCloneFiler)
        addNewReactor();
    filer->readItem(&hkoteId_);
    filer->readItem(textOver_);
    filer->readItem(&textStyle_);
    filer->readItem(&textHeight_);
    filer->readItem(&textPosition_);
    filer->readItem(&scale_);
    filer->readItem(&unit_);
    filer->readItem(&drawSpace_);
    // A version 1 record still holds the extra point, which is read so that the filer ends up
    // behind the record; a version 2 record stops at drawSpace_.
    if (version < kFirstWithoutOldPoint) {
        AcGePoint3d unused;
        filer->readItem(&unused);
    }
    return filer->filerStatus();
}
