#include "QZTRBezVerlegt.h"

#include "DrawingLoadPass.h"
#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "OldReactorEntries.h"
#include "QZTRDrawSpace.h"

#include "CommandNames.h"
#include "RealComparisons.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbObjectPointer.h"
#include "db/resbuf.h"
#include "db/EntityFiling.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRBezVerlegt, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRBEZVERLEGT, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kBezVerlegtVersion = 8;
// Versions 0 to 2 have a layout of their own.
constexpr Adesk::UInt16 kFirstListedVersion = 3;
// Items that later versions added.
constexpr Adesk::UInt16 kVersionRasterTemplate = 4;
constexpr Adesk::UInt16 kVersionPiecesTemplate = 5;
// Free labels of versions up to this one kept their record in the earlier layout.
constexpr Adesk::UInt16 kVersionOldFreeRecord = 5;
constexpr Adesk::UInt16 kVersionHideMulti = 7;
constexpr Adesk::UInt16 kVersionInfoLayer = 8;
// The service's layer of the spacing info text.
constexpr int kInfoLayerIndex = 55;

void readHardIds(AcDbDwgFiler* filer, Adesk::UInt16 count, AcDbObjectIdArray& ids)
{
    for (Adesk::UInt16 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbHardPointerId id;
        filer->readItem(&id);
        if (id.isValid() && !ids.contains(id))
            ids.append(id);
    }
}

void readSoftIds(AcDbDwgFiler* filer, Adesk::UInt16 count, AcDbObjectIdArray& ids)
{
    for (Adesk::UInt16 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId id;
        filer->readItem(&id);
        if (id.isValid() && !ids.contains(id))
            ids.append(id);
    }
}

wchar_t* newStringCopy(const CString& text)
{
    wchar_t* copy = nullptr;
    acutNewString(text.GetString(), copy);
    return copy;
}

} // namespace

QZTRBezVerlegt::QZTRBezVerlegt() = default;

QZTRBezVerlegt::~QZTRBezVerlegt()
{
    // tempMark_ belongs to whoever set it; the copies in tempMarks_ are the label's own.
    tempMark_ = nullptr;
}

// --- Fields

AcGePoint3d QZTRBezVerlegt::basePoint() const
{
    assertReadEnabled();
    return basePoint_;
}

Acad::ErrorStatus QZTRBezVerlegt::setBasePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    basePoint_ = point;
    // A pasted label comes with its markers in place; re-placing it would look at the copies'
    // sources.
    if (!isCommandPaste())
        checkBasePoint(true);
    return Acad::eOk;
}

#define KOBAR_BEZVERLEGT_FIELD(type, getter, setter, member)                                                           \
    type QZTRBezVerlegt::getter() const                                                                                \
    {                                                                                                                  \
        assertReadEnabled();                                                                                           \
        return member;                                                                                                 \
    }                                                                                                                  \
    Acad::ErrorStatus QZTRBezVerlegt::setter(type value)                                                               \
    {                                                                                                                  \
        assertWriteEnabled();                                                                                          \
        member = value;                                                                                                \
        return Acad::eOk;                                                                                              \
    }

KOBAR_BEZVERLEGT_FIELD(AcDbObjectId, bezVerlegt, setBezVerlegt, bezVerlegt_)
KOBAR_BEZVERLEGT_FIELD(AcDbObjectId, layerRing, setLayerRing, layerRing_)
KOBAR_BEZVERLEGT_FIELD(AcDbObjectId, layerNumber, setLayerNumber, layerNumber_)
KOBAR_BEZVERLEGT_FIELD(AcDbObjectId, layerText, setLayerText, layerText_)
KOBAR_BEZVERLEGT_FIELD(AcDbObjectId, layerPieces, setLayerPieces, layerPieces_)
KOBAR_BEZVERLEGT_FIELD(AcDbObjectId, layerMemo, setLayerMemo, layerMemo_)
KOBAR_BEZVERLEGT_FIELD(AcDbObjectId, layerInfo, setLayerInfo, layerInfo_)
KOBAR_BEZVERLEGT_FIELD(AcDbObjectId, styleNumber, setStyleNumber, styleNumber_)
KOBAR_BEZVERLEGT_FIELD(AcDbObjectId, styleText, setStyleText, styleText_)
KOBAR_BEZVERLEGT_FIELD(AcDbObjectId, stylePieces, setStylePieces, stylePieces_)
KOBAR_BEZVERLEGT_FIELD(AcDbObjectId, styleMemo, setStyleMemo, styleMemo_)
KOBAR_BEZVERLEGT_FIELD(Adesk::UInt16, markType, setMarkType, markType_)
KOBAR_BEZVERLEGT_FIELD(Adesk::UInt16, onlySum, setOnlySum, onlySum_)
KOBAR_BEZVERLEGT_FIELD(Adesk::UInt16, hideGrid, setHideGrid, hideGrid_)
KOBAR_BEZVERLEGT_FIELD(Adesk::UInt16, hidePieces, setHidePieces, hidePieces_)
KOBAR_BEZVERLEGT_FIELD(Adesk::UInt16, hideMulti, setHideMulti, hideMulti_)
KOBAR_BEZVERLEGT_FIELD(Adesk::UInt16, sideMode, setSideMode, sideMode_)
KOBAR_BEZVERLEGT_FIELD(Adesk::UInt16, orthoMode, setOrthoMode, orthoMode_)
KOBAR_BEZVERLEGT_FIELD(Adesk::UInt16, memoPos, setMemoPos, memoPos_)

#undef KOBAR_BEZVERLEGT_FIELD

AcGeVector3d QZTRBezVerlegt::baseVector() const
{
    assertReadEnabled();
    return baseVector_;
}

Acad::ErrorStatus QZTRBezVerlegt::setBaseVector(const AcGeVector3d& vector)
{
    assertWriteEnabled();
    baseVector_ = vector;
    return Acad::eOk;
}

AcGeVector3d QZTRBezVerlegt::textVec() const
{
    assertReadEnabled();
    return textVec_;
}

Acad::ErrorStatus QZTRBezVerlegt::setTextVec(const AcGeVector3d& vector)
{
    assertWriteEnabled();
    textVec_ = vector;
    return Acad::eOk;
}

Adesk::UInt16 QZTRBezVerlegt::directMode() const
{
    assertReadEnabled();
    return directMode_;
}

Acad::ErrorStatus QZTRBezVerlegt::setDirectMode(Adesk::UInt16 mode)
{
    assertWriteEnabled();
    const bool refused = ((markType_ == kDash || markType_ == kSpiderSingle) && mode == kNormal) ||
                         (isFreeOrLinked() && (mode == kAligned || mode == kNormal));
    if (refused)
        return Acad::eInvalidInput;
    directMode_ = mode;
    return Acad::eOk;
}

void QZTRBezVerlegt::changeSideMode()
{
    assertWriteEnabled();
    if (directMode_ <= kVertical)
        sideMode_ = sideMode_ == 0 ? 1 : 0;
}

wchar_t* QZTRBezVerlegt::textPieces() const
{
    assertReadEnabled();
    return newStringCopy(textPieces_);
}

Acad::ErrorStatus QZTRBezVerlegt::setTextPieces(const wchar_t* text)
{
    assertWriteEnabled();
    textPieces_ = text != nullptr ? text : L"";
    return Acad::eOk;
}

wchar_t* QZTRBezVerlegt::textRaster() const
{
    assertReadEnabled();
    return newStringCopy(textRaster_);
}

Acad::ErrorStatus QZTRBezVerlegt::setTextRaster(const wchar_t* text)
{
    assertWriteEnabled();
    textRaster_ = text != nullptr ? text : L"";
    return Acad::eOk;
}

// --- Lists

Acad::ErrorStatus QZTRBezVerlegt::addMarkId(AcDbObjectId markId)
{
    assertWriteEnabled();
    if (!markIds_.contains(markId))
        markIds_.append(markId);
    bool hasDelta = false;
    // A shape of variable lengths that is in use counts its pieces once: a further label of it
    // states none.
    if (isFreeOrLinked() && !hasNoDeltaPieces(getPosHeraus(), hasDelta)) {
        setMulti(0);
        setTotal(0);
    }
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBezVerlegt::removeMarkId(AcDbObjectId markId)
{
    assertWriteEnabled();
    markIds_.remove(markId);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBezVerlegt::setFirstMarkId(AcDbObjectId id)
{
    assertWriteEnabled();
    if (markIds_.isEmpty() || markIds_.contains(id)) {
        markIds_.remove(id);
        markIds_.insertAt(0, id);
    } else {
        markIds_[0] = id;
    }
    return Acad::eOk;
}

AcDbObjectIdArray QZTRBezVerlegt::getMarkIds() const
{
    assertReadEnabled();
    return markIds_;
}

AcDbObjectId QZTRBezVerlegt::getMarkIdAt(int index) const
{
    assertReadEnabled();
    return index >= 0 && index < markIds_.length() ? markIds_[index] : AcDbObjectId::kNull;
}

Adesk::UInt16 QZTRBezVerlegt::countMark() const
{
    assertReadEnabled();
    return static_cast<Adesk::UInt16>(markIds_.length());
}

bool QZTRBezVerlegt::isMulti() const
{
    assertReadEnabled();
    return markIds_.length() > 1;
}

Acad::ErrorStatus QZTRBezVerlegt::addBezLinkId(AcDbObjectId labelId)
{
    assertWriteEnabled();
    if (!bezLinkIds_.contains(labelId))
        bezLinkIds_.append(labelId);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBezVerlegt::removeBezLinkId(AcDbObjectId labelId)
{
    assertWriteEnabled();
    bezLinkIds_.remove(labelId);
    return Acad::eOk;
}

AcDbObjectIdArray QZTRBezVerlegt::getBezLinkIds() const
{
    assertReadEnabled();
    return bezLinkIds_;
}

AcDbObjectId QZTRBezVerlegt::getBezLinkIdAt(int index) const
{
    assertReadEnabled();
    return index >= 0 && index < bezLinkIds_.length() ? bezLinkIds_[index] : AcDbObjectId::kNull;
}

Adesk::UInt16 QZTRBezVerlegt::countBezLink() const
{
    assertReadEnabled();
    return static_cast<Adesk::UInt16>(bezLinkIds_.length());
}

// --- The record of free and linked labels

Acad::ErrorStatus QZTRBezVerlegt::setFreeBezVerlegt(const FreeBezVerlegtData& data)
{
    if (extensionDictionary().isNull()) {
        assertWriteEnabled();
        if (const Acad::ErrorStatus status = createExtensionDictionary(); status != Acad::eOk)
            return status;
    }
    if (extensionDictionary().isNull())
        return Acad::eNoDatabase;
    return writeFreeBezVerlegt(extensionDictionary(), data);
}

FreeBezVerlegtData QZTRBezVerlegt::getFreeBezVerlegt() const
{
    return readFreeBezVerlegt(sourceDictionary_.isNull() ? extensionDictionary() : sourceDictionary_);
}

void QZTRBezVerlegt::getDrawSpaceData()
{
    if (!isFreeOrLinked())
        return;
    FreeBezVerlegtData data = getFreeBezVerlegt();
    AcDbObjectPointer<QZTRDrawSpace> space(data.drawSpace, AcDb::kForRead);
    if (space.openStatus() == Acad::eOk) {
        data.scale = space->scale();
        data.unit = space->unit();
        data.rotation = space->getUCSRotation();
    } else if (KOBAR_ArxService* service = objectsService()) {
        data.scale = service->getDrawingScale();
        data.unit = service->getDrawingUnit();
        data.rotation = service->getUCSRotation();
    }
    space.close();
    setFreeBezVerlegt(data);
}

double QZTRBezVerlegt::rotation() const
{
    return isFreeOrLinked() ? getFreeBezVerlegt().rotation : 0.0;
}

int QZTRBezVerlegt::scale() const
{
    return isFreeOrLinked() ? getFreeBezVerlegt().scale : 1;
}

int QZTRBezVerlegt::unit() const
{
    return isFreeOrLinked() ? getFreeBezVerlegt().unit : 1;
}

AcDbObjectId QZTRBezVerlegt::drawSpace() const
{
    return isFreeOrLinked() ? getFreeBezVerlegt().drawSpace : AcDbObjectId::kNull;
}

namespace {

template <class Change> Acad::ErrorStatus changeRecord(QZTRBezVerlegt& label, Change change)
{
    if (label.markType() < QZTRBezVerlegt::kFree)
        return Acad::eOk;
    FreeBezVerlegtData data = label.getFreeBezVerlegt();
    change(data);
    return label.setFreeBezVerlegt(data);
}

} // namespace

Acad::ErrorStatus QZTRBezVerlegt::setRotation(double rotation)
{
    return changeRecord(*this, [rotation](FreeBezVerlegtData& data) { data.rotation = rotation; });
}

Acad::ErrorStatus QZTRBezVerlegt::setScale(int scale)
{
    return changeRecord(*this, [scale](FreeBezVerlegtData& data) { data.scale = scale; });
}

Acad::ErrorStatus QZTRBezVerlegt::setUnit(int unit)
{
    return changeRecord(*this, [unit](FreeBezVerlegtData& data) { data.unit = unit; });
}

Acad::ErrorStatus QZTRBezVerlegt::setDrawSpace(AcDbObjectId drawSpaceId)
{
    // Re-setting the same space still counts as a change, so that the label draws again.
    assertWriteEnabled();
    return changeRecord(*this, [drawSpaceId](FreeBezVerlegtData& data) { data.drawSpace = drawSpaceId; });
}

// --- Copies

Acad::ErrorStatus QZTRBezVerlegt::copyFrom(const AcRxObject* other)
{
    const Acad::ErrorStatus status = AcDbEntity::copyFrom(other);
    if (status != Acad::eOk)
        return status;
    const AcDbEntity* entity = AcDbEntity::cast(other);
    sourceId_ = entity != nullptr ? entity->objectId() : AcDbObjectId::kNull;
    const QZTRBezVerlegt* label = QZTRBezVerlegt::cast(other);
    sourceDictionary_ = label != nullptr ? label->extensionDictionary() : AcDbObjectId::kNull;
    if (label != nullptr)
        onLine_ = label->onLine_;
    return Acad::eOk;
}

AcRxObject* QZTRBezVerlegt::clone() const
{
    return isPreviewAllowed() ? AcDbEntity::clone() : nullptr;
}

// --- Filing

Acad::ErrorStatus QZTRBezVerlegt::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kBezVerlegtVersion);
    filer->writeItem(basePoint_);
    filer->writeItem(baseVector_);
    filer->writeItem(textVec_);
    filer->writeItem(bezVerlegt_);
    filer->writeItem(layerRing_);
    filer->writeItem(layerNumber_);
    filer->writeItem(layerText_);
    filer->writeItem(layerPieces_);
    filer->writeItem(layerMemo_);
    filer->writeItem(layerInfo_);
    filer->writeItem(styleNumber_);
    filer->writeItem(styleText_);
    filer->writeItem(stylePieces_);
    filer->writeItem(styleMemo_);
    filer->writeItem(markType_);
    filer->writeItem(onlySum_);
    filer->writeItem(hideGrid_);
    filer->writeItem(hidePieces_);
    filer->writeItem(hideMulti_);
    filer->writeItem(directMode_);
    filer->writeItem(sideMode_);
    filer->writeItem(orthoMode_);
    filer->writeItem(memoPos_);
    filer->writeItem(static_cast<Adesk::UInt16>(markIds_.length()));
    filer->writeItem(static_cast<Adesk::UInt16>(bezLinkIds_.length()));
    for (const AcDbObjectId& id : markIds_)
        filer->writeItem(AcDbHardPointerId(id));
    for (const AcDbObjectId& id : bezLinkIds_)
        filer->writeItem(AcDbSoftPointerId(id));
    filer->writeItem(textRaster_);
    filer->writeItem(textPieces_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRBezVerlegt::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    markIds_.setLogicalLength(0);
    bezLinkIds_.setLogicalLength(0);
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kBezVerlegtVersion, version); read != Acad::eOk)
        return read;
    if (filer->filerType() == AcDb::kFileFiler)
        afterDrawingRead(this, &QZTRBezVerlegt::dropOldReactor);
    if (version < kFirstListedVersion) {
        if (dwgInOldVersion(filer, version) == Acad::eOk && filer->filerStatus() == Acad::eOk)
            afterDrawingRead(this, &QZTRBezVerlegt::upDateOldVersion);
        return filer->filerStatus();
    }
    filer->readItem(&basePoint_);
    filer->readItem(&baseVector_);
    filer->readItem(&textVec_);
    filer->readItem(&bezVerlegt_);
    filer->readItem(&layerRing_);
    filer->readItem(&layerNumber_);
    filer->readItem(&layerText_);
    filer->readItem(&layerPieces_);
    filer->readItem(&layerMemo_);
    layerInfo_.setNull();
    if (version >= kVersionInfoLayer)
        filer->readItem(&layerInfo_);
    filer->readItem(&styleNumber_);
    filer->readItem(&styleText_);
    filer->readItem(&stylePieces_);
    filer->readItem(&styleMemo_);
    if (version == kFirstListedVersion) {
        Adesk::UInt8 type = 0;
        filer->readItem(&type);
        markType_ = type;
    } else {
        filer->readItem(&markType_);
    }
    filer->readItem(&onlySum_);
    filer->readItem(&hideGrid_);
    filer->readItem(&hidePieces_);
    if (version >= kVersionHideMulti)
        filer->readItem(&hideMulti_);
    filer->readItem(&directMode_);
    filer->readItem(&sideMode_);
    filer->readItem(&orthoMode_);
    filer->readItem(&memoPos_);
    Adesk::UInt16 markCount = 0;
    Adesk::UInt16 linkCount = 0;
    filer->readItem(&markCount);
    filer->readItem(&linkCount);
    readHardIds(filer, markCount, markIds_);
    readSoftIds(filer, linkCount, bezLinkIds_);
    textRaster_ = L"<>";
    textPieces_ = L"<>";
    if (version >= kVersionRasterTemplate)
        filer->readItem(textRaster_);
    if (version >= kVersionPiecesTemplate)
        filer->readItem(textPieces_);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    if (markType_ > kLinked) {
        // No label of this kind was ever written: the record is damaged.
        filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
        return filer->filerStatus();
    }
    if (layerInfo_.isNull())
        afterDrawingRead(this, &QZTRBezVerlegt::takeInfoLayer);
    if (isFreeOrLinked()) {
        if (version <= kVersionOldFreeRecord)
            afterDrawingRead(this, &QZTRBezVerlegt::convertFreeBezVerlegt);
        // Horizontal and vertical hold only while the text still runs that way.
        if ((directMode_ == kHorizontal && !isSameDirection(baseVector_, AcGeVector3d::kXAxis)) ||
            (directMode_ == kVertical && !isSameDirection(baseVector_, AcGeVector3d::kYAxis)))
            directMode_ = kFreeAngle;
        if (directMode_ == kFreeAngle)
            sideMode_ = 0;
    }
    return filer->filerStatus();
}

void QZTRBezVerlegt::dropOldReactor()
{
    removeOldReact(this);
}

void QZTRBezVerlegt::takeInfoLayer()
{
    if (KOBAR_ArxService* service = objectsService()) {
        assertWriteEnabled();
        layerInfo_ = service->getLayerId(kInfoLayerIndex);
    }
}
