#include "QZTRAus.h"

#include "DependantErasure.h"
#include "DistributionMarkers.h"
#include "DrawSpaceData.h"
#include "DrawingLoadPass.h"
#include "DrawingScale.h"
#include "ExactClass.h"
#include "LinkReactors.h"
#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "OldReactorEntries.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausReact.h"

#include "CommandNames.h"
#include "GeometryHelpers.h"
#include "KobarMessageBox.h"
#include "LockedLayers.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/EntityFiling.h"
#include "db/resbuf.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRAus, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags, QZTRAUS,
                        kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kAusVersion = 6;
// Records below this version are the old flat layout; rotation and drawing space came with 5.
constexpr Adesk::UInt16 kVersionBlocks = 4;
constexpr Adesk::UInt16 kVersionDrawSpace = 5;

// The service's layers that distributions of the old layout take.
constexpr int kLayerDefinitionPoints = 1;
constexpr int kLayerPointMarks = 2;

} // namespace

QZTRAus::QZTRAus() = default;
QZTRAus::~QZTRAus() = default;

AcDbObjectId QZTRAus::posHeraus() const
{
    assertReadEnabled();
    return posHeraus_;
}

Acad::ErrorStatus QZTRAus::setPosHeraus(AcDbObjectId shapeId)
{
    assertWriteEnabled();
    if (shapeId == posHeraus_)
        return Acad::eOk;
    posHeraus_ = shapeId;
    recheckCount();
    return Acad::eOk;
}

void QZTRAus::recheckCount()
{
    setMulti(multi_);
}

AcDbObjectId QZTRAus::mark() const
{
    assertReadEnabled();
    return mark_;
}

Acad::ErrorStatus QZTRAus::setMark(AcDbObjectId markId)
{
    assertWriteEnabled();
    mark_ = markId;
    return Acad::eOk;
}

AcDbObjectId QZTRAus::drawSpace() const
{
    assertReadEnabled();
    return drawSpace_;
}

Acad::ErrorStatus QZTRAus::setDrawSpace(AcDbObjectId drawSpaceId)
{
    assertWriteEnabled();
    drawSpace_ = drawSpaceId;
    return Acad::eOk;
}

Adesk::UInt16 QZTRAus::scale() const
{
    assertReadEnabled();
    return scale_;
}

Acad::ErrorStatus QZTRAus::setScale(Adesk::UInt16 scale)
{
    assertWriteEnabled();
    scale_ = scale;
    return Acad::eOk;
}

Adesk::UInt16 QZTRAus::unit() const
{
    assertReadEnabled();
    return unit_;
}

Acad::ErrorStatus QZTRAus::setUnit(Adesk::UInt16 unit)
{
    assertWriteEnabled();
    unit_ = unit;
    return Acad::eOk;
}

double QZTRAus::rotation() const
{
    assertReadEnabled();
    return rotation_;
}

Acad::ErrorStatus QZTRAus::setRotation(double rotation)
{
    assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

Adesk::UInt8 QZTRAus::multi() const
{
    assertReadEnabled();
    return multi_;
}

Acad::ErrorStatus QZTRAus::setMulti(Adesk::UInt8 multi)
{
    assertWriteEnabled();
    multi_ = multi;
    AcDbObjectPointer<QZTRPosHeraus> shape(posHeraus_, AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk || !shape->hasDelta())
        return Acad::eOk;
    // A single section bar counts a variable-length position through no use of its own.
    if (shape->getPieces() > 0 || isExactClass(this, L"QZTRAusSchnittSingle"))
        multi_ = 0;
    return Acad::eOk;
}

ACHAR* QZTRAus::memo() const
{
    assertReadEnabled();
    ACHAR* copy = nullptr;
    acutNewString(memo_, copy);
    return copy;
}

Acad::ErrorStatus QZTRAus::setMemo(const ACHAR* memo)
{
    assertWriteEnabled();
    memo_ = memo != nullptr ? memo : L"";
    return Acad::eOk;
}

AcDbObjectId QZTRAus::layerMark() const
{
    assertReadEnabled();
    return layerMark_;
}

Acad::ErrorStatus QZTRAus::setLayerMark(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerMark_ = layerId;
    return Acad::eOk;
}

AcDbObjectId QZTRAus::layerDef() const
{
    assertReadEnabled();
    return layerDef_;
}

Acad::ErrorStatus QZTRAus::setLayerDef(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerDef_ = layerId;
    return Acad::eOk;
}

void QZTRAus::getDrawSpaceData()
{
    takeDrawSpaceData(*this);
}

void QZTRAus::updateBezMark()
{
    refreshMarkAndLabel(mark_, *this);
}

double QZTRAus::validUnit() const
{
    return validDrawingUnit(unit_);
}

double QZTRAus::drawingFactor() const
{
    return validDrawingScale(scale_) / validUnit();
}

// --- The distribution protocol's defaults

Acad::ErrorStatus QZTRAus::dwgInOldVersion(AcDbDwgFiler* filer, Adesk::UInt16)
{
    return filer->filerStatus();
}

int QZTRAus::getPieces() const
{
    return 1;
}

int QZTRAus::getGrid(bool) const
{
    return 0;
}

void QZTRAus::transformKobar(const AcGeMatrix3d&, int) {}

int QZTRAus::getTransformMode() const
{
    return 0;
}

bool QZTRAus::isPreviewAllowed() const
{
    return isMoveAllowed();
}

bool QZTRAus::isTransformAllowed() const
{
    return isPreviewAllowed();
}

bool QZTRAus::isMoveAllowed() const
{
    return !isCommandGripScale() && !isCommandGripTransform();
}

void QZTRAus::upDateOther() {}

void QZTRAus::upDateOldVersion() {}

int QZTRAus::getStretchMode(const AcDbIntArray&) const
{
    return 0;
}

AcDbObjectId QZTRAus::getBezVerlegt() const
{
    return labelOfMark(mark());
}

int QZTRAus::getNumber() const
{
    AcDbObjectPointer<QZTRPosHeraus> shape(posHeraus(), AcDb::kForRead);
    return shape.openStatus() == Acad::eOk ? shape->number() : 0;
}

int QZTRAus::getDiameter() const
{
    AcDbObjectPointer<QZTRPosHeraus> shape(posHeraus(), AcDb::kForRead);
    return shape.openStatus() == Acad::eOk ? shape->diameter() : 0;
}

int QZTRAus::getMarkType() const
{
    return markTypeOf(mark());
}

void QZTRAus::unhighlightOrigin()
{
    dragOrigin_.hide(*this);
}

bool QZTRAus::drawsItself() const
{
    return dragOrigin_.draws(*this);
}

void QZTRAus::dragMarkerAlone(const AcGeMatrix3d& translation)
{
    unhighlightOrigin();
    transformMark(translation, 0);
}

void QZTRAus::appendMarkerStretchPoint(AcGePoint3dArray& stretchPoints) const
{
    AcGePoint3d marker;
    if (markBasePoint(mark(), marker))
        stretchPoints.append(marker);
}

bool QZTRAus::createTempMark()
{
    if (!objectId().isNull()) {
        markEntityModified(mark_);
        return true;
    }
    tempMark_ = createTempMarkCopy(mark_, this);
    return tempMark_ != nullptr;
}

int QZTRAus::getSelectMode() const
{
    return markSelectMode(dragOrigin_.selfId(*this), mark_);
}

void QZTRAus::addToHerausReact()
{
    AcDbObjectPointer<QZTRPosHerausReact> links(getLinkReactorId(posHeraus(), QZTRPosHerausReact::desc()),
                                                AcDb::kForWrite);
    if (links.openStatus() != Acad::eOk) {
        kobarMessageBox(L"\nError opening QZTRPosHerausReact for adding QZTRAus.", MB_OK | MB_ICONERROR);
        return;
    }
    links->addPosAus(objectId());
}

void QZTRAus::removeFromHerausReact(AcDbObjectId shapeId)
{
    AcDbObjectPointer<QZTRPosHerausReact> links(getLinkReactorId(shapeId, QZTRPosHerausReact::desc()), AcDb::kForWrite);
    if (links.openStatus() != Acad::eOk) {
        kobarMessageBox(L"\nError opening QZTRPosHerausReact for remove QZTRAus.", MB_OK | MB_ICONERROR);
        return;
    }
    links->removePosAus(objectId());
}

void QZTRAus::relinkLabelledOthers(const AcRxClass* kind, const std::function<void(QZTRAus&)>& alsoTake) const
{
    const AcDbObjectIdArray marks = marksOfLabel(getBezVerlegt());
    for (const AcDbObjectId& markId : marks) {
        // This distribution is open already and does not open again.
        AcDbObjectPointer<QZTRAus> other(markedObject(markId), AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (other.openStatus() != Acad::eOk || !other->isKindOf(kind))
            continue;
        const AcDbObjectId oldShape = other->posHeraus();
        other->setPosHeraus(posHeraus());
        if (alsoTake)
            alsoTake(*other.object());
        other->removeFromHerausReact(oldShape);
        other->addToHerausReact();
    }
}

void QZTRAus::transformMark(const AcGeMatrix3d& matrix, int mode)
{
    if (objectId().isNull() && tempMark_ == nullptr && !createTempMark())
        return;
    if (tempMark_ != nullptr)
        transformTempMark(*tempMark_, matrix, mode);
    else
        transformMarkOf(mark_, *this, matrix, mode);
}

// --- Host operations

Acad::ErrorStatus QZTRAus::copyFrom(const AcRxObject* other)
{
    const Acad::ErrorStatus status = AcDbEntity::copyFrom(other);
    const AcDbEntity* source = AcDbEntity::cast(other);
    dragOrigin_.setSource(status == Acad::eOk && source != nullptr ? source->objectId() : AcDbObjectId::kNull);
    return status;
}

AcRxObject* QZTRAus::clone() const
{
    return isPreviewAllowed() ? AcDbEntity::clone() : nullptr;
}

Adesk::Boolean QZTRAus::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    if (tempMark_ != nullptr)
        tempMark_->worldDraw(worldDraw);
    return Adesk::kFalse;
}

Acad::ErrorStatus QZTRAus::subErase(Adesk::Boolean erasing)
{
    const CString command = getCommandNames();
    if (erasing && command == L"BLOCKERASE")
        return Acad::eNotApplicable;
    if (erasing && !isCommandUndo()) {
        eraseUnlessSelected(mark_);
        AcDbObjectPointer<QZTRPosHerausReact> links(getLinkReactorId(posHeraus_, QZTRPosHerausReact::desc()),
                                                    AcDb::kForWrite);
        if (links.openStatus() == Acad::eOk)
            links->removePosAus(objectId());
    }
    return AcDbEntity::subErase(erasing);
}

Acad::ErrorStatus QZTRAus::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                        Adesk::Boolean isPrimary) const
{
    clone = nullptr;
    AcDb::DeepCloneType context = idMap.deepCloneContext();
    adjustDeepCloneContext(context);
    if (context != AcDb::kDcCopy && context != AcDb::kDcExplode && context != AcDb::kDcInsert)
        return Acad::eOk;
    const Acad::ErrorStatus status = AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
    QZTRAus* copy = QZTRAus::cast(clone);
    if (status != Acad::eOk || copy == nullptr || context != AcDb::kDcCopy)
        return status;
    if (!isInSelectionSet(mark_))
        copy->setMark(AcDbObjectId::kNull);
    AcDbObjectPointer<QZTRPosHerausReact> links(getLinkReactorId(posHeraus_, QZTRPosHerausReact::desc()),
                                                AcDb::kForWrite);
    if (links.openStatus() == Acad::eOk)
        links->addPosAus(copy->objectId());
    resetDeltaCounts(copy);
    return status;
}

bool QZTRAus::refusesTransform(const AcGeMatrix3d&) const
{
    return false;
}

Acad::ErrorStatus QZTRAus::subTransformBy(const AcGeMatrix3d& xform)
{
    if (isMoveAllowed() && refusesTransform(xform))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    if (!isMoveAllowed())
        return Acad::eOk;
    if (isCommandCopyClip() || isCommandPaste()) {
        transformKobar(xform, 0);
        // A pasted distribution belongs to no drawing space; it keeps the turn it was pasted with.
        rotation_ = getTransformedAngle(rotation_, xform);
        drawSpace_ = AcDbObjectId::kNull;
    } else if (objectId().isNull()) {
        transformKobar(xform, -1);
    } else if (!isInSelectionSet(objectId())) {
        // Moved as a dependant of something else: the marker is not its to move.
        transformKobar(xform, 0);
    } else if (isTransformAllowed()) {
        transformKobar(xform, -1);
    }
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAus::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&, Adesk::GsMarker,
                                            Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAus::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&, AcGePoint3dArray&,
                                            Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

// --- Filing

Acad::ErrorStatus QZTRAus::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kAusVersion);
    filer->writeItem(posHeraus_);
    filer->writeItem(mark_);
    filer->writeItem(scale_);
    filer->writeItem(unit_);
    filer->writeItem(rotation_);
    filer->writeItem(drawSpace_);
    filer->writeItem(multi_);
    filer->writeItem(memo_);
    filer->writeItem(layerMark_);
    filer->writeItem(layerDef_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRAus::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    const Acad::ErrorStatus read = readRecordVersion(filer, kAusVersion, version);
    if (filer->filerType() == AcDb::kFileFiler)
        afterDrawingRead(this, &QZTRAus::dropOldReactor);
    if (read != Acad::eOk)
        return read;
    versionRead_ = 0;
    if (version < kVersionBlocks) {
        const Acad::ErrorStatus old = dwgInOldVersion(filer, version);
        if (old != Acad::eOk)
            return old;
        // The service answers for the working drawing, which is another one while a drawing is read.
        afterDrawingRead(this, &QZTRAus::takeSystemLayers);
        oldLayout_ = true;
        return kOldLayoutRead;
    }
    filer->readItem(&posHeraus_);
    filer->readItem(&mark_);
    filer->readItem(&scale_);
    filer->readItem(&unit_);
    rotation_ = 0.0;
    drawSpace_.setNull();
    if (version >= kVersionDrawSpace) {
        filer->readItem(&rotation_);
        filer->readItem(&drawSpace_);
    }
    filer->readItem(&multi_);
    filer->readItem(memo_);
    filer->readItem(&layerMark_);
    filer->readItem(&layerDef_);
    versionRead_ = version;
    return filer->filerStatus();
}

bool QZTRAus::readOwnBlockVersion(AcDbDwgFiler* filer, OldLayoutRecord oldLayout, Adesk::UInt16 knownVersion,
                                  Adesk::UInt16& version, Acad::ErrorStatus& status)
{
    if (status == kOldLayoutRead && oldLayout != OldLayoutRecord::kPassOn) {
        if (oldLayout == OldLayoutRecord::kConvert)
            finishOldLayoutRead();
        status = Acad::eOk;
        return false;
    }
    if (status != Acad::eOk)
        return false;
    status = readRecordVersion(filer, knownVersion, version);
    return status == Acad::eOk;
}

void QZTRAus::finishOldLayoutRead()
{
    if (!oldLayout_)
        return;
    // Cleared at once: a later reading of the same object (undo, redo) reads the current layout
    // and must not overwrite what the user set since.
    oldLayout_ = false;
    afterDrawingRead(this, &QZTRAus::upDateOldVersion);
}

void QZTRAus::setOldLayoutBase(const OldLayoutBase& base)
{
    assertWriteEnabled();
    posHeraus_ = base.shape;
    mark_ = base.mark;
    scale_ = base.scale;
    unit_ = base.unit;
    multi_ = base.multi;
    memo_ = base.memo;
}

void QZTRAus::dropOldReactor()
{
    removeOldReact(this);
}

void QZTRAus::takeSystemLayers()
{
    assertWriteEnabled();
    layerDef_ = serviceLayerId(kLayerDefinitionPoints);
    layerMark_ = serviceLayerId(kLayerPointMarks);
}
