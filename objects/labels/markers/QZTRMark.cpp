/*
 * Implements what all marker kinds share: the links to one marked object and one label, the
 * defaults a kind can replace, and the filing of the common block. A marker in a drawing reaches
 * both partners by opening their ids, while one in no drawing works with an in-memory object and a
 * label copy it owns. Erasing a marker also undoes the links its partners hold to it. A kind files
 * its own fields behind the common block, so reading and writing have to keep the same order.
 */
#include "QZTRMark.h"

#include "DrawingLoadPass.h"
#include "MarkedObject.h"
#include "MarkerHolder.h"
#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "OldReactorEntries.h"
#include "QZTRAus.h"
#include "QZTRAusLinie.h"
#include "QZTRAusMulti.h"
#include "QZTRAusRand.h"
#include "QZTRAusRandLinear.h"
#include "QZTRAusRasterFrei.h"
#include "QZTRAusSchnitt.h"
#include "QZTRAusSchnittSingle.h"
#include "QZTRBezVerlegt.h"
#include "QZTRDivVerlegt.h"
#include "QZTRPosVerlegt.h"

#include "CommandNames.h"
#include "KOBAR_ArxService.h"
#include "LockedLayers.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbIdMapping.h"
#include "db/EntityFiling.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRMark, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags, QZTRMARK,
                        kObjectsDbAppText)

namespace {

// Records with a lower number go to dwgInOldVersion instead of being read field by field here.
constexpr Adesk::UInt16 kMarkVersion = 2;
constexpr Adesk::UInt16 kShownColor = 57;

// Calls use(object) on the placed bar, placed special shape or distribution the id names.
template <class Use> bool usePlaced(AcDbObjectId id, bool openErased, Use&& use)
{
    // The callable is compiled for all three classes, so it can use just those members that they
    // have in common.
    AcDbObjectPointer<AcDbEntity> object(id, AcDb::kForRead, openErased);
    if (object.openStatus() != Acad::eOk)
        return false;
    if (const QZTRAus* distribution = QZTRAus::cast(object.object()))
        use(*distribution);
    else if (const QZTRPosVerlegt* bar = QZTRPosVerlegt::cast(object.object()))
        use(*bar);
    else if (const QZTRDivVerlegt* special = QZTRDivVerlegt::cast(object.object()))
        use(*special);
    else
        return false;
    return true;
}

// The same through the marker's in-memory object when it has one.
template <class Use> bool usePlacedOf(const QZTRMark& mark, Use&& use)
{
    // An in-memory object of another class ends the search with false; unlike useMarked, this does
    // not fall back to the stored object.
    if (const AcDbEntity* temp = mark.tempAus()) {
        if (const QZTRAus* distribution = QZTRAus::cast(temp))
            use(*distribution);
        else if (const QZTRPosVerlegt* bar = QZTRPosVerlegt::cast(temp))
            use(*bar);
        else if (const QZTRDivVerlegt* special = QZTRDivVerlegt::cast(temp))
            use(*special);
        else
            return false;
        return true;
    }
    return usePlaced(mark.posAus(), false, use);
}

} // namespace

QZTRMark::QZTRMark() = default;

QZTRMark::~QZTRMark()
{
    tempAus_ = nullptr;
}

// --- Links

Acad::ErrorStatus QZTRMark::dwgInOldVersion(AcDbDwgFiler* filer, int)
{
    // Reads nothing by default, so a kind with older records has to consume their fields itself,
    // for example through readOldFormatLinks.
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRMark::setPosAus(AcDbHardPointerId objectId)
{
    // The marked object is held by a hard pointer, which protects it from being purged, while the
    // label below is held by a soft pointer, which does not.
    assertWriteEnabled();
    posAus_ = objectId;
    return Acad::eOk;
}

AcDbHardPointerId QZTRMark::posAus() const
{
    assertReadEnabled();
    return posAus_;
}

Acad::ErrorStatus QZTRMark::setBezVerlegt(AcDbSoftPointerId labelId)
{
    assertWriteEnabled();
    bezVerlegt_ = labelId;
    return Acad::eOk;
}

AcDbSoftPointerId QZTRMark::bezVerlegt() const
{
    assertReadEnabled();
    return bezVerlegt_;
}

Acad::ErrorStatus QZTRMark::setBasePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    basePoint_ = point;
    return Acad::eOk;
}

AcGePoint3d QZTRMark::basePoint() const
{
    assertReadEnabled();
    return basePoint_;
}

void QZTRMark::setOldFormatLinks(const AcGePoint3d& basePoint, AcDbObjectId objectId, AcDbObjectId labelId)
{
    // Sets the fields without the write check of the setters; the caller must already have the
    // marker open for write, as dwgInFields does.
    basePoint_ = basePoint;
    posAus_ = objectId;
    bezVerlegt_ = labelId;
}

void QZTRMark::readOldFormatLinks(AcDbDwgFiler* filer)
{
    // The old record holds base point, label, object, in that order, while setOldFormatLinks takes
    // the object before the label. The id types of the locals matter, because they choose the
    // readItem overload and so the kind of reference that is read.
    AcGePoint3d base;
    AcDbSoftPointerId labelId;
    AcDbHardPointerId objectId;
    filer->readItem(&base);
    filer->readItem(&labelId);
    filer->readItem(&objectId);
    setOldFormatLinks(base, objectId, labelId);
}

AcDbObjectId QZTRMark::selfId() const
{
    // A copy outside the drawing has no id of its own, so it answers with the id of the marker it
    // was copied from, which copyFrom recorded. Selection tests can then treat the copy like its
    // source.
    return objectId().isNull() ? sourceId_ : objectId();
}

void QZTRMark::setTempBez(std::unique_ptr<AcDbEntity> label)
{
    // The marker takes ownership and destroys the copy it held before; null just drops that copy.
    tempBez_ = std::move(label);
}

// --- Queries about the marked object

bool QZTRMark::isAusArc() const
{
    bool arc = false;
    useMarked<QZTRAusMulti>(*this, [&](const QZTRAusMulti& distribution) { arc = distribution.isArc(); });
    return arc;
}

AcGePoint3d QZTRMark::getAusMidpoint() const
{
    AcGePoint3d mid = AcGePoint3d::kOrigin;
    useMarked<QZTRAusMulti>(*this, [&](const QZTRAusMulti& distribution) { mid = distribution.getMidPoint(); });
    return mid;
}

AcDbObjectId QZTRMark::getPosHeraus() const
{
    // Opens erased objects as well, so the shape can still be found when the marked object was
    // erased before its marker. In-memory objects are not consulted, and the id stays null if
    // nothing suitable opens.
    AcDbObjectId shape;
    AcDbObjectPointer<AcDbEntity> object(posAus(), AcDb::kForRead, true);
    if (object.openStatus() != Acad::eOk)
        return shape;
    if (const QZTRAus* distribution = QZTRAus::cast(object.object()))
        shape = distribution->posHeraus();
    else if (const QZTRPosVerlegt* bar = QZTRPosVerlegt::cast(object.object()))
        shape = bar->posHeraus();
    else if (const QZTRDivVerlegt* special = QZTRDivVerlegt::cast(object.object()))
        shape = special->divHeraus();
    return shape;
}

double QZTRMark::getPBF() const
{
    // Scale 25 with unit 10 gives 2.5; the cast to double keeps the division from cutting this to
    // 2. Without a marked object both values stay 1 and the factor is 1.
    int unit = 1;
    int scale = 1;
    getScaling(unit, scale);
    // A damaged unit of 0 would make every size infinite.
    return unit == 0 ? static_cast<double>(scale) : static_cast<double>(scale) / unit;
}

void QZTRMark::getScaling(int& unit, int& scale) const
{
    // Set first so that the caller gets usable values even when no marked object is found.
    unit = 1;
    scale = 1;
    usePlacedOf(*this, [&](const auto& placed) {
        unit = placed.unit();
        scale = placed.scale();
    });
}

double QZTRMark::getRotation() const
{
    double rotation = 0.0;
    usePlacedOf(*this, [&](const auto& placed) { rotation = placed.rotation(); });
    return rotation;
}

AcDbObjectId QZTRMark::getDrawSpace() const
{
    AcDbObjectId drawSpace;
    // Uses the stored object even if an in-memory one exists, and accepts an erased one, so the
    // drawing space remains known during erasing.
    usePlaced(posAus(), true, [&](const auto& placed) { drawSpace = placed.drawSpace(); });
    return drawSpace;
}

int QZTRMark::getAusType() const
{
    // Looks at the stored object alone, so a marker whose object exists just in memory gets
    // kAusNone. The tests run in order and accept derived classes: if one listed class derives
    // from another, the one tested first decides.
    AcDbObjectPointer<AcDbEntity> object(posAus(), AcDb::kForRead);
    if (object.openStatus() != Acad::eOk)
        return kAusNone;
    const AcDbEntity* marked = object.object();
    if (marked->isKindOf(QZTRPosVerlegt::desc()) || marked->isKindOf(QZTRDivVerlegt::desc()))
        return kAusPlaced;
    if (marked->isKindOf(QZTRAusSchnitt::desc()))
        return kAusSchnitt;
    if (marked->isKindOf(QZTRAusRand::desc()))
        return kAusRand;
    if (marked->isKindOf(QZTRAusRasterFrei::desc()))
        return kAusRasterFrei;
    if (marked->isKindOf(QZTRAusSchnittSingle::desc()))
        return kAusSchnittSingle;
    if (marked->isKindOf(QZTRAusLinie::desc()))
        return kAusLinie;
    return kAusNone;
}

AcGePoint3dArray QZTRMark::getAusPoints(AcGeVector3d& normal) const
{
    // The result is either empty or exactly three points: first mark, middle point, last mark. A
    // distribution with a single mark yields that mark twice, around the middle point, so callers
    // can index all three once the array is not empty.
    AcGePoint3dArray points;
    useMarked<QZTRAusMulti>(*this, [&](const QZTRAusMulti& distribution) {
        AcGePoint3d mid;
        const AcGePoint3dArray marks = distribution.getMarkPoints(mid, normal, true);
        if (marks.isEmpty())
            return;
        points.append(marks.first());
        points.append(mid);
        points.append(marks.last());
    });
    return points;
}

AcGePoint3d QZTRMark::getRayCenter() const
{
    AcGePoint3d center = AcGePoint3d::kOrigin;
    useMarked<QZTRAusRandLinear>(*this,
                                 [&](const QZTRAusRandLinear& distribution) { center = distribution.getRayCenter(); });
    return center;
}

// --- Selection

int QZTRMark::getSelectMode() const
{
    // Without a label the mode depends on the marked object alone: 3 when it is selected, 2 when
    // it is not. With a label the three ids are weighed together by calculateSelectMode.
    const AcDbObjectId label = bezVerlegt();
    if (label.isNull())
        return isInSelectionSet(posAus()) ? 3 : 2;
    return calculateSelectMode(posAus(), selfId(), label);
}

bool QZTRMark::isDeepCloneAllowed() const
{
    // A marker without a label passes just with mode 3, that is, when its marked object is
    // selected too.
    const int mode = getSelectMode();
    return mode == 3 || mode == 6 || mode == 10;
}

// --- The protocol's defaults

std::unique_ptr<AcDbEntity> QZTRMark::createTempBez()
{
    // The old copy goes first, so the marker holds none if the stored label cannot be opened. The
    // new copy belongs to the caller, who has to pass it to setTempBez or store it to keep it. It
    // points back to this marker and must not outlive it.
    tempBez_.reset();
    AcDbObjectPointer<QZTRBezVerlegt> label(bezVerlegt(), AcDb::kForRead);
    if (label.openStatus() != Acad::eOk)
        return nullptr;
    auto copy = std::make_unique<QZTRBezVerlegt>();
    if (copy->copyFrom(label.object()) != Acad::eOk)
        return nullptr;
    copy->setTempMark(this);
    return copy;
}

void QZTRMark::transformBez(const AcGeMatrix3d& matrix, int mode)
{
    // Outside a drawing each call starts from a fresh copy of the stored label, so the matrix is
    // applied to the stored position and successive drag steps do not add up.
    if (database() == nullptr) {
        std::unique_ptr<AcDbEntity> copy = createTempBez();
        if (QZTRBezVerlegt* label = QZTRBezVerlegt::cast(copy.get())) {
            label->transformKobar(matrix, mode);
            tempBez_ = std::move(copy);
        }
        return;
    }
    AcDbObjectPointer<QZTRBezVerlegt> label(bezVerlegt(), AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (label.openStatus() != Acad::eOk)
        return;
    // The label reads this marker, which is open for write now, through its temporary marker.
    label->setTempMark(this);
    label->transformKobar(matrix, mode);
    // The stored label outlives this call and must go back to finding its markers by id.
    label->setTempMark(nullptr);
}

void QZTRMark::checkBezPosition(bool) {}

bool QZTRMark::isPreviewAllowed() const
{
    return true;
}

bool QZTRMark::isTransformAllowed() const
{
    return isPreviewAllowed();
}

int QZTRMark::getTransformMode() const
{
    return 0;
}

bool QZTRMark::isMoveAllowed() const
{
    // Rotating or scaling by grips would otherwise reach the marker through subTransformBy, which
    // gives up when this is false.
    return !isCommandGripTransform() && !isCommandGripScale();
}

void QZTRMark::transformKobar(const AcGeMatrix3d&, int) {}

AcGePoint3d QZTRMark::getJigPoint(const AcGePoint3d&) const
{
    return AcGePoint3d::kOrigin;
}

AcGeVector3d QZTRMark::normalVector(const AcGePoint3d&) const
{
    return AcGeVector3d::kXAxis;
}

AcGeVector3d QZTRMark::normalVector() const
{
    return AcGeVector3d::kXAxis;
}

int QZTRMark::getMarkMode() const
{
    return 0;
}

// --- Drawing helpers of the kinds

Adesk::UInt16 QZTRMark::drawColor() const
{
    KOBAR_ArxService* service = objectsService();
    if (service != nullptr) {
        // The marker takes the highlight colour when its shape is the one the service currently
        // shows. The null test matters because getPosHeraus also answers null for a marker without
        // an object, and two null ids would match.
        const AcDbObjectId shown = service->getVisibleHeraus();
        if (!shown.isNull() && shown == getPosHeraus())
            return kShownColor;
    }
    return colorIndex();
}

double QZTRMark::labelRadius() const
{
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return 0.0;
    // The table must be selected before each read, as markGeometry selects another one on the same
    // service. The radius is a paper size: 3 at scale 50 and unit 10 becomes 3 * 5 = 15.
    service->getTblGeom(L"BezVerlegt");
    return service->getDblGeom(L"radiusCircle") * getPBF();
}

bool QZTRMark::drawsHere() const
{
    // Outside a drawing the marker draws just when drawTemp_ asks for it.
    return database() != nullptr || drawTemp_;
}

bool QZTRMark::hasLabel() const
{
    return !bezVerlegt().isNull() || tempBez_ != nullptr;
}

void QZTRMark::drawRays(AcGiWorldDraw* worldDraw, const AcGePoint3dArray& points) const
{
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    traits.setLayer(layerId());
    traits.setColor(drawColor());
    traits.setLineWeight(lineWeight());
    // Each ray starts on the label's circle, not at its centre: with base (0,0,0), radius 2 and
    // point (10,0,0) it runs from (2,0,0) to (10,0,0). Without a label the radius is 0 and the ray
    // starts at the base point.
    const AcGePoint3d base = basePoint();
    const double radius = hasLabel() ? labelRadius() : 0.0;
    for (const AcGePoint3d& point : points) {
        const AcGePoint3d rays[2] = {base + (point - base).normal() * radius, point};
        worldDraw->geometry().polyline(2, rays);
    }
}

void QZTRMark::appendFreeBasePoint(AcGePoint3dArray& points) const
{
    // With a label linked, the base point is left out of the list.
    if (bezVerlegt().isNull())
        points.append(basePoint());
}

bool QZTRMark::isRayPreviewAllowed() const
{
    // Grip stretching is allowed whatever the selection. Otherwise mode 2 is required, and copying
    // is ruled out.
    if (isCommandGripStretch())
        return true;
    return isMoveAllowed() && getSelectMode() == 2 && !isCommandCopy();
}

// --- Host operations

Acad::ErrorStatus QZTRMark::copyFrom(const AcRxObject* other)
{
    const Acad::ErrorStatus status = AcDbEntity::copyFrom(other);
    if (status != Acad::eOk)
        return status;
    // Remembers the source for selfId. The id is null when the source is not in a drawing or is no
    // entity.
    const AcDbEntity* source = AcDbEntity::cast(other);
    sourceId_ = source != nullptr ? source->objectId() : AcDbObjectId::kNull;
    return Acad::eOk;
}

AcRxObject* QZTRMark::clone() const
{
    // The host clones entities to show them while dragging; a null clone leaves this marker out of
    // the drag image.
    return isPreviewAllowed() ? AcDbEntity::clone() : nullptr;
}

Adesk::Boolean QZTRMark::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    // The label copy is in no drawing, so nothing else would draw it; the marker has to do so for
    // the preview.
    if (tempBez_ != nullptr)
        tempBez_->worldDraw(worldDraw);
    KOBAR_ArxService* service = objectsService();
    if (service != nullptr && service->getIsJig()) {
        worldDraw->subEntityTraits().setColor(static_cast<Adesk::UInt16>(service->getColor(3)));
        const AcGePoint3d band[2] = {service->getLastPoint(), service->getJigPoint()};
        worldDraw->geometry().polyline(2, band);
    }
    // True tells the host that the drawing is complete and needs no pass per viewport.
    return Adesk::kTrue;
}

Acad::ErrorStatus QZTRMark::subErase(Adesk::Boolean erasing)
{
    // Refused before anything is touched, so the links to the label and the marked object stay
    // whole.
    if (erasing && getCommandNames() == L"BLOCKERASE")
        return Acad::eNotApplicable;
    // During undo the partners are left alone, because the host restores their earlier states
    // itself. Otherwise the shape is reported and both partners released while the links can still
    // be followed, and the base class erases last. Unerasing skips this block and sets no links.
    if (erasing && !isCommandUndo()) {
        if (KOBAR_ArxService* service = objectsService())
            service->addErasedId(getPosHeraus());
        leaveLabel();
        AcDbObjectPointer<AcDbEntity> marked(posAus(), AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (marked.openStatus() == Acad::eOk)
            setMarkerOf(*marked.object(), AcDbObjectId::kNull);
    }
    return AcDbEntity::subErase(erasing);
}

void QZTRMark::leaveLabel() const
{
    AcDbObjectPointer<QZTRBezVerlegt> label(bezVerlegt(), AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (label.openStatus() != Acad::eOk)
        return;
    // Has to precede the count: a label with two markers then counts 1 and stays, while a label
    // with just this one counts 0.
    label->removeMarkId(objectId());

    // A label that marks nothing any more goes too, unless the command takes it itself.
    if (label->countMark() == 0 && !isInSelectionSet(label->objectId()))
        label->erase();
}

Acad::ErrorStatus QZTRMark::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                         Adesk::Boolean isPrimary) const
{
    // Works on a local copy of the context, which adjustDeepCloneContext may change; the id map
    // keeps its own value.
    AcDb::DeepCloneType context = idMap.deepCloneContext();
    adjustDeepCloneContext(context);
    // Leaving with eOk and no clone skips the marker quietly, where an error would disturb the
    // host's cloning.
    if (context != AcDb::kDcCopy && context != AcDb::kDcExplode && context != AcDb::kDcInsert)
        return Acad::eOk;
    if (context == AcDb::kDcCopy && !isDeepCloneAllowed())
        return Acad::eOk;
    const Acad::ErrorStatus status = AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
    QZTRMark* copy = QZTRMark::cast(clone);
    // A label that is not copied along stays with the source marker, so the copy must not go on
    // pointing to it.
    if (status == Acad::eOk && copy != nullptr && context == AcDb::kDcCopy && !isInSelectionSet(bezVerlegt()))
        copy->setBezVerlegt(AcDbObjectId::kNull);
    return status;
}

Acad::ErrorStatus QZTRMark::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    if (!isMoveAllowed())
        return Acad::eOk;
    // The order of the cases decides the mode. Pasting comes first and passes 0 even for a
    // selected marker; a copy in no drawing gets -1. A marker in the drawing gets 0 when it is not
    // selected itself, and -1 when it is, provided its kind allows the transformation. When no
    // case fits, the marker stays put and still reports success.
    if (isCommandPaste())
        transformKobar(xform, 0);
    else if (objectId().isNull())
        transformKobar(xform, -1);
    else if (!isInSelectionSet(objectId()))
        transformKobar(xform, 0);
    else if (isTransformAllowed())
        transformKobar(xform, -1);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMark::subGetStretchPoints(AcGePoint3dArray&) const
{
    // Offers no stretch points, so the host's stretching has nothing to move here.
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMark::subMoveStretchPointsAt(const AcDbIntArray&, const AcGeVector3d&)
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMark::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&, Adesk::GsMarker,
                                             Adesk::GsMarker) const
{
    // Success with no points added means the marker takes no part in intersections; the overload
    // with a plane does the same.
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMark::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&, AcGePoint3dArray&,
                                             Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

// --- Filing

Acad::ErrorStatus QZTRMark::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // The version leads, then base point, label and object; dwgInFields reads in exactly this
    // order, and a changed layout needs a new version number.
    filer->writeItem(kMarkVersion);
    filer->writeItem(basePoint_);
    filer->writeItem(bezVerlegt_);
    filer->writeItem(posAus_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRMark::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    const Acad::ErrorStatus read = readRecordVersion(filer, kMarkVersion, version);
    // Requested before the read result is checked, so it also covers records that leave early
    // below, such as old ones. Other filers, for instance those for undo or copying, carry no
    // drawing file and skip it.
    if (filer->filerType() == AcDb::kFileFiler)
        afterDrawingRead(this, &QZTRMark::dropOldReactor);
    if (read != Acad::eOk)
        return read;
    if (version < kMarkVersion) {
        const Acad::ErrorStatus old = dwgInOldVersion(filer, version);
        if (old != Acad::eOk)
            return old;
        // Tells the caller that the old record has been consumed whole, so no further fields may
        // be read.
        return kOldFormatRead;
    }
    filer->readItem(&basePoint_);
    filer->readItem(&bezVerlegt_);
    filer->readItem(&posAus_);
    return filer->filerStatus();
}

bool QZTRMark::readKindBlockVersion(AcDbDwgFiler* filer, Adesk::UInt16 kindVersion, Adesk::UInt16& version,
                                    Acad::ErrorStatus& status)
{
    // The qualified call bypasses virtual dispatch; a kind's own dwgInFields would otherwise end
    // up calling itself.
    status = QZTRMark::dwgInFields(filer);
    if (status == kOldFormatRead) {
        // False with status eOk means that the old record is already complete, and false with an
        // error means that reading failed. In both cases the kind returns status at once; on true
        // it goes on to read its own fields.
        status = Acad::eOk;
        return false;
    }
    if (status != Acad::eOk)
        return false;
    status = readRecordVersion(filer, kindVersion, version);
    return status == Acad::eOk;
}

Acad::ErrorStatus QZTRMark::writeKindBlockVersion(AcDbDwgFiler* filer, Adesk::UInt16 kindVersion) const
{
    const Acad::ErrorStatus status = QZTRMark::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // The kind's number follows the common block, matching readKindBlockVersion, and the kind's
    // fields come after it.
    filer->writeItem(kindVersion);
    return filer->filerStatus();
}

void QZTRMark::dropOldReactor()
{
    removeOldReact(this);
}

void QZTRMark::takeServiceLayerAfterRead(int layerIndex)
{
    // The service answers for the working drawing, which is another one while a drawing is read.
    const bool deferred = deferToDrawingLoad(this, [layerIndex](AcDbObjectId id) {
        // By the time this runs the marker may be closed, so it is opened again by its id. The
        // index is captured by value because the call that passed it has long returned.
        AcDbObjectPointer<QZTRMark> mark(id, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (mark.openStatus() == Acad::eOk)
            mark->takeLayer(layerIndex);
    });
    if (!deferred)
        takeLayer(layerIndex);
}

void QZTRMark::takeLayer(int layerIndex)
{
    // With no layer found for the index, the marker keeps the one it has.
    const AcDbObjectId layer = serviceLayerId(layerIndex);
    if (!layer.isNull())
        setLayer(layer);
}
