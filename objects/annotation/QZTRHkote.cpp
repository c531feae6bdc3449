/*
 * Keeps the stored state of a height mark and files it to and from the drawing. Each accessor
 * reports its access to the database before touching a field, and the level is not among the
 * fields: it is worked out from them whenever it is asked for. Writing and reading go through the
 * same items in the same order, led by a version number that tells the reader which items an older
 * record has. Old records hold an absolute text position, which is turned into an offset either
 * during the read or once the drawing has been read.
 */
#include "QZTRHkote.h"

#include "AnnotationDrawing.h"
#include "DrawSpaceData.h"
#include "DrawingLoadPass.h"
#include "LabelCorners.h"
#include "ObjectsModuleClasses.h"
#include "QZTRHkoteReactor.h"
#include "TransientReactors.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbIdMapping.h"
#include "db/EntityFiling.h"
#include "rx/AcRxClass.h"

// Drawings find the class again by the name QZTRHKOTE, so a changed name would leave the marks
// already filed as proxies.
ACRX_DXF_DEFINE_MEMBERS(QZTRHkote, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRHKOTE, kObjectsDbAppText)

namespace {

// Goes ahead of the mark's own fields in each record. A new field needs a higher number here, a
// first-version constant below and a guarded read in dwgInFields, because earlier records have
// nothing in its place.
constexpr Adesk::UInt16 kHkoteVersion = 5;
// Records up to version 3 kept the text's position and a text mode of their own; version 4 keeps
// the user's offset from the automatic place instead; version 5 adds the linked height points.
constexpr Adesk::UInt16 kFirstWithTextOver = 1;
// Guards two items, the rotation and the draw space, which came in together.
constexpr Adesk::UInt16 kFirstWithRotation = 3;
// Below this version the slot of the text vector holds a point, and two more items follow dimZin_.
constexpr Adesk::UInt16 kFirstWithTextVector = 4;
constexpr Adesk::UInt16 kFirstWithHpoints = 5;
// The old text mode of a text at its automatic place.
constexpr int kOldTextAutomatic = 1;

} // namespace

QZTRHkote::QZTRHkote() = default;
QZTRHkote::~QZTRHkote() = default;

Adesk::Int16 QZTRHkote::koteColor() const
{
    assertReadEnabled();
    return koteColor_;
}

Acad::ErrorStatus QZTRHkote::setKoteColor(Adesk::Int16 koteColor)
{
    // This call saves the old state for undo, so here and in the other setters it has to come
    // before the assignment. After it, undo would bring back the new value.
    assertWriteEnabled();
    koteColor_ = koteColor;
    return Acad::eOk;
}

double QZTRHkote::koteHeight() const
{
    assertReadEnabled();
    return koteHeight_;
}

Acad::ErrorStatus QZTRHkote::setKoteHeight(double koteHeight)
{
    assertWriteEnabled();
    koteHeight_ = koteHeight;
    return Acad::eOk;
}

Adesk::Int16 QZTRHkote::koteType() const
{
    assertReadEnabled();
    return koteType_;
}

Acad::ErrorStatus QZTRHkote::setKoteType(Adesk::Int16 koteType)
{
    assertWriteEnabled();
    koteType_ = koteType;
    return Acad::eOk;
}

Adesk::Int16 QZTRHkote::koteAlign() const
{
    assertReadEnabled();
    return koteAlign_;
}

Acad::ErrorStatus QZTRHkote::setKoteAlign(Adesk::Int16 koteAlign)
{
    assertWriteEnabled();
    koteAlign_ = koteAlign;
    return Acad::eOk;
}

Adesk::Int32 QZTRHkote::koteFill() const
{
    assertReadEnabled();
    return koteFill_;
}

Acad::ErrorStatus QZTRHkote::setKoteFill(Adesk::Int32 koteFill)
{
    assertWriteEnabled();
    koteFill_ = koteFill;
    return Acad::eOk;
}

Adesk::Int16 QZTRHkote::textColor() const
{
    assertReadEnabled();
    return textColor_;
}

Acad::ErrorStatus QZTRHkote::setTextColor(Adesk::Int16 textColor)
{
    assertWriteEnabled();
    textColor_ = textColor;
    return Acad::eOk;
}

AcDbObjectId QZTRHkote::textStyle() const
{
    assertReadEnabled();
    return textStyle_;
}

// The field is a hard pointer, which keeps a style from being purged while a mark still uses it.
Acad::ErrorStatus QZTRHkote::setTextStyle(AcDbObjectId textStyle)
{
    assertWriteEnabled();
    textStyle_ = textStyle;
    return Acad::eOk;
}

double QZTRHkote::textHeight() const
{
    assertReadEnabled();
    return textHeight_;
}

Acad::ErrorStatus QZTRHkote::setTextHeight(double textHeight)
{
    assertWriteEnabled();
    textHeight_ = textHeight;
    return Acad::eOk;
}

CString QZTRHkote::textOver() const
{
    assertReadEnabled();
    return textOver_;
}

// Reaches only the mark's own drawn text, through shownText. Linked height points take
// calculateTextString and so go on showing the plain level.
Acad::ErrorStatus QZTRHkote::setTextOver(const CString& textOver)
{
    assertWriteEnabled();
    textOver_ = textOver;
    return Acad::eOk;
}

AcGePoint3d QZTRHkote::basePoint() const
{
    assertReadEnabled();
    return basePoint_;
}

// Changes the level shown, since the apex is measured from this point. With rotation 0 and
// centimetres as the drawing unit, a base point set 100 units lower raises the level by 1 metre.
Acad::ErrorStatus QZTRHkote::setBasePoint(const AcGePoint3d& basePoint)
{
    assertWriteEnabled();
    basePoint_ = basePoint;
    return Acad::eOk;
}

double QZTRHkote::baseHeight() const
{
    assertReadEnabled();
    return baseHeight_;
}

// Shifts the level by the same amount. The value is stored as given; apexLevelFor tells beforehand
// which level it would lead to.
Acad::ErrorStatus QZTRHkote::setBaseHeight(double baseHeight)
{
    assertWriteEnabled();
    baseHeight_ = baseHeight;
    return Acad::eOk;
}

Adesk::Int16 QZTRHkote::textUnit() const
{
    assertReadEnabled();
    return textUnit_;
}

Acad::ErrorStatus QZTRHkote::setTextUnit(Adesk::Int16 textUnit)
{
    assertWriteEnabled();
    textUnit_ = textUnit;
    return Acad::eOk;
}

Adesk::Int32 QZTRHkote::showUnit() const
{
    assertReadEnabled();
    return showUnit_;
}

Acad::ErrorStatus QZTRHkote::setShowUnit(Adesk::Int32 showUnit)
{
    assertWriteEnabled();
    showUnit_ = showUnit;
    return Acad::eOk;
}

Adesk::Int16 QZTRHkote::dimDec() const
{
    assertReadEnabled();
    return dimDec_;
}

Acad::ErrorStatus QZTRHkote::setDimDec(Adesk::Int16 dimDec)
{
    assertWriteEnabled();
    dimDec_ = dimDec;
    return Acad::eOk;
}

Adesk::Int32 QZTRHkote::dimZin() const
{
    assertReadEnabled();
    return dimZin_;
}

Acad::ErrorStatus QZTRHkote::setDimZin(Adesk::Int32 dimZin)
{
    assertWriteEnabled();
    dimZin_ = dimZin;
    return Acad::eOk;
}

Adesk::Int32 QZTRHkote::signZero() const
{
    assertReadEnabled();
    return signZero_;
}

Acad::ErrorStatus QZTRHkote::setSignZero(Adesk::Int32 signZero)
{
    assertWriteEnabled();
    signZero_ = signZero;
    return Acad::eOk;
}

Adesk::Int32 QZTRHkote::signPositiv() const
{
    assertReadEnabled();
    return signPositiv_;
}

Acad::ErrorStatus QZTRHkote::setSignPositiv(Adesk::Int32 signPositiv)
{
    assertWriteEnabled();
    signPositiv_ = signPositiv;
    return Acad::eOk;
}

Adesk::Int16 QZTRHkote::drawingScale() const
{
    assertReadEnabled();
    return drawingScale_;
}

Acad::ErrorStatus QZTRHkote::setDrawingScale(Adesk::Int16 drawingScale)
{
    assertWriteEnabled();
    drawingScale_ = drawingScale;
    return Acad::eOk;
}

Adesk::Int16 QZTRHkote::drawingUnit() const
{
    assertReadEnabled();
    return drawingUnit_;
}

Acad::ErrorStatus QZTRHkote::setDrawingUnit(Adesk::Int16 drawingUnit)
{
    assertWriteEnabled();
    drawingUnit_ = drawingUnit;
    return Acad::eOk;
}

AcGePoint3d QZTRHkote::insertPoint() const
{
    assertReadEnabled();
    return insertPoint_;
}

// The text needs no update of its own, because its place is worked out from this point plus the
// offset.
Acad::ErrorStatus QZTRHkote::setInsertPoint(const AcGePoint3d& insertPoint)
{
    assertWriteEnabled();
    insertPoint_ = insertPoint;
    return Acad::eOk;
}

AcGeVector3d QZTRHkote::textVector() const
{
    assertReadEnabled();
    return textVector_;
}

// A zero vector puts the text back at its automatic place.
Acad::ErrorStatus QZTRHkote::setTextVector(const AcGeVector3d& textVector)
{
    assertWriteEnabled();
    textVector_ = textVector;
    return Acad::eOk;
}

double QZTRHkote::rotation() const
{
    assertReadEnabled();
    return rotation_;
}

// Affects more than the look: the height is measured across the turned axis, so the level changes
// too unless the new axis happens to give the same height.
Acad::ErrorStatus QZTRHkote::setRotation(double rotation)
{
    assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

AcDbObjectId QZTRHkote::drawSpace() const
{
    assertReadEnabled();
    return drawSpace_;
}

// Sets the link alone. Scale, unit and rotation keep their former values until getDrawSpaceData is
// called.
Acad::ErrorStatus QZTRHkote::setDrawSpace(AcDbObjectId drawSpace)
{
    assertWriteEnabled();
    drawSpace_ = drawSpace;
    return Acad::eOk;
}

// Takes a copy of the values, so a later change of the draw space reaches the mark only through
// another call. A changed unit or rotation can change the level as well.
void QZTRHkote::getDrawSpaceData()
{
    assertWriteEnabled();
    const DrawSpaceData data = drawSpaceDataOf(drawSpace_);
    drawingScale_ = static_cast<Adesk::Int16>(data.scale);
    drawingUnit_ = static_cast<Adesk::Int16>(data.unit);
    rotation_ = data.rotation;
}

void QZTRHkote::addHpoint(AcDbObjectId hpointId)
{
    assertWriteEnabled();
    // Keeps each id in the list once, which removeHpoint relies on.
    if (!hpointIds_.contains(hpointId))
        hpointIds_.append(hpointId);
}

void QZTRHkote::removeHpoint(AcDbObjectId hpointId)
{
    assertWriteEnabled();
    // Takes out the first match only, which is enough as ids are not repeated. An id that is not
    // in the list changes nothing.
    hpointIds_.remove(hpointId);
}

void QZTRHkote::removeHpointIds()
{
    assertWriteEnabled();
    hpointIds_.setLogicalLength(0);
}

// Hands out a copy, so a caller can add or remove points on the mark while walking through the
// result.
AcDbObjectIdArray QZTRHkote::getHpointIds() const
{
    assertReadEnabled();
    return hpointIds_;
}

// Can be const because it changes no field of the mark. When the module has no reactor the call
// does nothing.
void QZTRHkote::addNewReactor() const
{
    if (QZTRHkoteReactor* reactor = hkoteReactor())
        reactor->attachTo(this);
}

// Finds the offset that puts the text's middle where the old record had it. Take an automatic
// place of (100, 50), no rotation, a left corner, width 20 and size 5: the text ends at that
// place, so its middle is at (90, 52.5). An old position of (95, 60) then gives the offset (5,
// 7.5).
void QZTRHkote::convertTextPoint(int mode, const AcGePoint3d& oldPosition)
{
    assertWriteEnabled();
    // Cleared first because calculateTextPoint adds this vector: a former offset would otherwise
    // be counted into the new one. It is also the whole result for a text at its automatic place.
    textVector_ = AcGeVector3d::kIdentity;
    if (mode == kOldTextAutomatic)
        return;
    // The old position was the middle of the level text.
    const double size = paperFactor() * textHeight_;
    const double width = annotationTextWidth(textStyle_, calculateTextString(), size);
    const bool centred = koteType_ == 1 || koteType_ == 2;
    // The way from the layout point to the text's middle: none for a centred text, half the width
    // forward for one that starts there, half the width back for one that ends there.
    const double alongX = centred ? 0.0 : 0.5 * width * cornerHorizontalSign(koteAlign_);
    textVector_ = oldPosition - (calculateTextPoint() + turned(alongX, 0.5 * size));
}

// Takes no arguments so that it can be handed to afterDrawingRead; the old mode and position wait
// in fields for that reason.
void QZTRHkote::convertOldTextPoint()
{
    convertTextPoint(oldTextMode_, oldTextPoint_);
}

Acad::ErrorStatus QZTRHkote::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                          Adesk::Boolean isPrimary) const
{
    // The base class makes the copy, links included, so they can be cleared only afterwards. It
    // may also succeed without making a new object, hence the test for null.
    const Acad::ErrorStatus status = AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
    // A copy shows its own level; the points stay with the mark they were linked to.
    if (auto* copy = QZTRHkote::cast(clone); status == Acad::eOk && copy != nullptr)
        copy->hpointIds_.setLogicalLength(0);
    return status;
}

// The order of the items is the record's format and has to match dwgInFields one for one. The type
// of each field picks the filer's overload, so changing a field's type changes the format too.
// Undo and cloning file through here as well as saving.
Acad::ErrorStatus QZTRHkote::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kHkoteVersion);
    filer->writeItem(insertPoint_);
    filer->writeItem(basePoint_);
    filer->writeItem(textVector_);
    filer->writeItem(koteAlign_);
    filer->writeItem(koteType_);
    filer->writeItem(textColor_);
    filer->writeItem(koteColor_);
    filer->writeItem(textStyle_);
    filer->writeItem(baseHeight_);
    filer->writeItem(textHeight_);
    filer->writeItem(koteHeight_);
    filer->writeItem(dimDec_);
    filer->writeItem(drawingUnit_);
    filer->writeItem(textUnit_);
    filer->writeItem(drawingScale_);
    filer->writeItem(koteFill_);
    filer->writeItem(signPositiv_);
    filer->writeItem(signZero_);
    filer->writeItem(showUnit_);
    filer->writeItem(dimZin_);
    filer->writeItem(textOver_);
    filer->writeItem(rotation_);
    filer->writeItem(drawSpace_);
    // The count goes ahead of the ids because the reader has no other way to know where they end.
    filer->writeItem(static_cast<Adesk::UInt32>(hpointIds_.length()));
    // The array holds plain ids. Filed as soft pointers they are translated when objects are
    // cloned, yet do not keep a point from being purged.
    for (const AcDbObjectId& id : hpointIds_)
        filer->writeItem(AcDbSoftPointerId(id));
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRHkote::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    // The version has to be known before any field is read, as it decides which items follow.
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kHkoteVersion, version); read != Acad::eOk)
        return read;
    // Not before: a record of a later version is read into a proxy, and this object is deleted.
    const AcDb::FilerType type = filer->filerType();
    // In these cases a mark is being filled for a drawing. An undo filer restores a mark that
    // already exists, so nothing is attached then.
    if (type == AcDb::kFileFiler || type == AcDb::kDeepCloneFiler || type == AcDb::kWblockCloneFiler)
        addNewReactor();
    const bool oldText = version < kFirstWithTextVector;
    filer->readItem(&insertPoint_);
    filer->readItem(&basePoint_);
    // Both kinds of record have three coordinates in this slot, but with different meanings: a
    // position in the drawing or an offset from the automatic place.
    if (oldText)
        filer->readItem(&oldTextPoint_);
    else
        filer->readItem(&textVector_);
    filer->readItem(&koteAlign_);
    filer->readItem(&koteType_);
    filer->readItem(&textColor_);
    filer->readItem(&koteColor_);
    filer->readItem(&textStyle_);
    filer->readItem(&baseHeight_);
    filer->readItem(&textHeight_);
    filer->readItem(&koteHeight_);
    filer->readItem(&dimDec_);
    filer->readItem(&drawingUnit_);
    filer->readItem(&textUnit_);
    filer->readItem(&drawingScale_);
    filer->readItem(&koteFill_);
    filer->readItem(&signPositiv_);
    filer->readItem(&signZero_);
    filer->readItem(&showUnit_);
    filer->readItem(&dimZin_);
    // Both items have to be read although the text is dropped, or all the reads after them would
    // be out of step.
    if (oldText) {
        Adesk::Int32 mode = 0;
        CString unusedText;
        filer->readItem(&mode);
        filer->readItem(unusedText);
        oldTextMode_ = mode;
    }
    // Fields that a record may lack are reset first, since undo reads into a mark that already has
    // values. A version 2 record, for example, ends up with rotation 0 and no draw space.
    textOver_.Empty();
    if (version >= kFirstWithTextOver)
        filer->readItem(textOver_);
    rotation_ = 0.0;
    drawSpace_.setNull();
    if (version >= kFirstWithRotation) {
        filer->readItem(&rotation_);
        filer->readItem(&drawSpace_);
    }
    // Emptied before the ids are appended: a mark read into again would otherwise list its points
    // twice.
    hpointIds_.setLogicalLength(0);
    if (version >= kFirstWithHpoints) {
        Adesk::UInt32 count = 0;
        filer->readItem(&count);
        // A damaged count ends at the record's end with a read error.
        for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
            AcDbSoftPointerId id;
            filer->readItem(&id);
            // Null ids are left out, so the list can be shorter than the count in the record.
            if (id.isValid())
                hpointIds_.append(id);
        }
    }
    // A text at its automatic place converts to a zero offset without being measured, so it need
    // not wait. A record that failed to read is not converted.
    if (oldText && filer->filerStatus() == Acad::eOk) {
        // The text's width needs its style, which another record holds.
        if (oldTextMode_ == kOldTextAutomatic)
            convertOldTextPoint();
        else
            afterDrawingRead(this, &QZTRHkote::convertOldTextPoint);
    }
    return filer->filerStatus();
}
