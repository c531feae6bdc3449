// How a placed-bar label follows transformations together with its markers, and how erasing and
// copying keep the links between labels, markers, linked labels and the shapes' link reactors.
#include "BezVerlegtDrivingMark.h"
#include "BezVerlegtLinks.h"
#include "DistributionMarkers.h"
#include "ModuleHelpers.h"
#include "ObjectsService.h"
#include "QZTRDivHerausReact.h"
#include "QZTRPosHerausReact.h"

#include "CommandNames.h"
#include "GeometryHelpers.h"

#include "KOBAR_ArxService.h"
#include "LockedLayers.h"

#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"

namespace {

constexpr int kLabelAloneSelected = 7;
constexpr int kLabelAndMarkedSelected = 8;
constexpr int kLabelAndMarkSelected = 9;
constexpr int kAllSelected = 10;
// The selection values are also compared by size: isPreviewAllowed() asks for more than this one,
// so 7 to 10 pass. Renumbering must keep those four above it.
constexpr int kLabelSelectedAtLeast = 6;

// Adds or removes a free or linked label in the label list of its shape's link reactor.
void listInShapeReactor(AcDbObjectId shapeId, AcDbObjectId labelId, bool add)
{
    AcDbObjectPointer<AcDbObject> reactor(shapeLinkReactorId(shapeId), AcDb::kForWrite);
    if (reactor.openStatus() != Acad::eOk)
        return;
    if (QZTRPosHerausReact* links = QZTRPosHerausReact::cast(reactor.object()))
        add ? links->addBezVerlegt(labelId) : links->removeBezVerlegt(labelId);
    else if (QZTRDivHerausReact* special = QZTRDivHerausReact::cast(reactor.object()))
        add ? special->addBezVerlegt(labelId) : special->removeBezVerlegt(labelId);
}

} // namespace

// --- Selection

int QZTRBezVerlegt::getSelectMode(int index) const
{
    const AcDbObjectIdArray marks = getMarkIds();
    const AcDbObjectIdArray marked = getPosAusIds();
    // A copy in no drawing has a null id, so the selection is asked about the label in sourceId_
    // instead.
    const AcDbObjectId self = objectId().isNull() ? sourceId_ : objectId();
    const AcDbObjectId mark = index >= 0 && index < marks.length() ? marks[index] : AcDbObjectId::kNull;
    const AcDbObjectId object = index >= 0 && index < marked.length() ? marked[index] : AcDbObjectId::kNull;
    return calculateSelectMode(object, mark, self);
}

// Tells transformMarks(), when it runs with mode -1, what to do with one marker: 0 leaves it
// alone, 1 hands it the matrix with the marker's own mode 0, and 2 hands it the matrix with mode
// 2, which transformMarks() does for dashes.
int QZTRBezVerlegt::getTransformMode(int index) const
{
    if (isCommandCopy())
        return 0;
    switch (getSelectMode(index)) {
    case kLabelAloneSelected:
        return 1;
    case kLabelAndMarkSelected:
        return markType() == kDash ? 2 : 1;
    default:
        return 0;
    }
}

bool QZTRBezVerlegt::isPreviewAllowed() const
{
    if (isCommandGripStretch())
        return true;
    if (isCommandGripScale() || isCommandGripTransform())
        return false;
    switch (markType()) {
    case kDash:
    case kSpider:
    case kSpiderSingle:
        // One marker with the full selection is enough for a copy, the same condition as in
        // isDeepCloneAllowed(). Three markers giving 8, 8 and 10 allow the preview.
        if (isCommandCopy()) {
            for (int i = 0; i < countMark(); ++i)
                if (getSelectMode(i) == kAllSelected)
                    return true;
            return false;
        }
        // A label that its dash takes along must not move by itself as well, or it would be
        // transformed twice. For a dash the values 7 and 9 therefore pass and 8 and 10 don't; the
        // spiders pass with all four.
        return getSelectMode(0) > kLabelSelectedAtLeast && !goesWithItsMark();
    case kComb:
    case kLine:
        return !isCommandCopy() && getSelectMode(0) == kLabelAloneSelected;
    case kFree:
    case kLinked:
        return true;
    default:
        return false;
    }
}

bool QZTRBezVerlegt::isTransformAllowed() const
{
    return isPreviewAllowed();
}

bool QZTRBezVerlegt::goesWithDashMark(int selectMode)
{
    return (selectMode == kLabelAndMarkedSelected || selectMode == kAllSelected) && !isCommandCopy() &&
           !isCommandGripStretch();
}

bool QZTRBezVerlegt::goesWithItsMark() const
{
    return markType_ == kDash && goesWithDashMark(getSelectMode(0));
}

bool QZTRBezVerlegt::isDeepCloneAllowed() const
{
    if (isFreeOrLinked())
        return true;
    for (int i = 0; i < countMark(); ++i)
        if (getSelectMode(i) == kAllSelected)
            return true;
    return false;
}

// --- Transformation

void QZTRBezVerlegt::transformOwnGeometry(const AcGeMatrix3d& matrix)
{
    assertWriteEnabled();
    basePoint_.transformBy(matrix);
    baseVector_.transformBy(matrix);
    textVec_.transformBy(matrix);
}

// Mode 0 moves the label without transforming its markers, -1 decides marker by marker, and 1 or 2
// holds for the whole list. The label's own geometry goes first, because transformMarks() fits the
// label from the moved base point and placeDashesHere() then puts the dashes on it.
void QZTRBezVerlegt::transformKobar(const AcGeMatrix3d& matrix, int mode)
{
    transformOwnGeometry(matrix);
    if (mode != 0)
        transformMarks(matrix, mode);
    placeDashesHere();
}

void QZTRBezVerlegt::placeDashesHere() const
{
    // A copy in no drawing lists its source's markers, which stay where they are.
    if (markType_ != kDash || objectId().isNull())
        return;
    for (const AcDbObjectId& markId : markIds_) {
        AcGePoint3d point;
        // A dash open for write is the one that takes this label along, and stands here already.
        if (!markBasePoint(markId, point) || point == basePoint_)
            continue;
        AcDbObjectPointer<QZTRMark> dash(markId, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (dash.openStatus() == Acad::eOk)
            dash->setBasePoint(basePoint_);
    }
}

void QZTRBezVerlegt::transformMarks(const AcGeMatrix3d& matrix, int mode)
{
    const auto markMode = [&](int index) { return mode == -1 ? getTransformMode(index) : mode; };
    switch (markType_) {
    case kDash:
    case kSpider:
    case kSpiderSingle: {
        // Outside a drawing the stored markers must stay put, so temporary copies move instead.
        // The list is emptied first; otherwise a second call would apply its matrix to copies that
        // the first had already moved.
        if (objectId().isNull() && !initTempMark())
            return;
        for (int i = 0; i < markIds_.length(); ++i) {
            const int m = markMode(i);
            // The label's mode 1 becomes the marker's mode 0, while 2 is passed on as it is; the
            // two numberings differ.
            if (m == 1)
                transformMark(i, matrix, 0);
            else if (m == 2 && markType_ == kDash)
                transformMark(i, matrix, 2);
        }
        if (mode == 1)
            checkBasePoint(true);
        else if (mode == -1 && markType_ == kDash && getSelectMode(0) == kLabelAloneSelected && !isCommandCopy())
            checkBasePoint(true);
        break;
    }
    case kComb:
    case kLine: {
        // The comb or line marker is not transformed here; the label is fitted to it. Mode 1 asks
        // for a fresh place on the line. Mode 2, and -1 which counts as 2, moves the label when it
        // has come too close.
        const int m = mode == -1 ? 2 : mode;
        if (m == 1 || m == 2) {
            if (markType_ == kComb)
                checkBasePointComb(m == 1);
            else
                checkBasePointLine(m == 1);
        }
        break;
    }
    default:
        // With a free angle, checkBasePointFree() keeps the transformed text direction instead of
        // resetting it to horizontal or vertical.
        directMode_ = kFreeAngle;
        sideMode_ = 0;
        break;
    }
}

void QZTRBezVerlegt::transformMark(int index, const AcGeMatrix3d& matrix, int mode)
{
    if (index < 0 || index >= markIds_.length())
        return;
    if (objectId().isNull()) {
        if (tempMarks_.size() <= static_cast<size_t>(index))
            tempMarks_.resize(static_cast<size_t>(index) + 1);
        if (tempMarks_[static_cast<size_t>(index)] == nullptr && !createTempMark(index))
            return;
        if (QZTRMark* copy = QZTRMark::cast(tempMarks_[static_cast<size_t>(index)].get()))
            copy->transformKobar(matrix, mode);
        return;
    }
    AcDbObjectPointer<QZTRMark> mark(markIds_[index], AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (mark.openStatus() == Acad::eOk)
        mark->transformKobar(matrix, mode);
}

bool QZTRBezVerlegt::createTempMark(int index)
{
    if (index < 0 || index >= markIds_.length())
        return false;
    std::unique_ptr<AcDbEntity> copy = createTempMarkCopy(markIds_[index]);
    if (copy == nullptr)
        return false;
    if (tempMarks_.size() <= static_cast<size_t>(index))
        tempMarks_.resize(static_cast<size_t>(index) + 1);
    tempMarks_[static_cast<size_t>(index)] = std::move(copy);
    return true;
}

bool QZTRBezVerlegt::initTempMark()
{
    tempMarks_.clear();
    tempMarks_.resize(static_cast<size_t>(markIds_.length()));
    return true;
}

// The order of the checks matters. Clipboard commands are handled before the selection is looked
// at, and a copy in no drawing, having a null id, passes both selection checks and goes on to mode
// -1. A refused label stays where it is but still returns eOk.
Acad::ErrorStatus QZTRBezVerlegt::subTransformBy(const AcGeMatrix3d& xform)
{
    if (isCommandGripScale() || isCommandGripTransform())
        return Acad::eOk;
    assertWriteEnabled();
    if (isCommandCopyClip() || isCommandPaste()) {
        transformKobar(xform, 0);
        if (isFreeOrLinked()) {
            // A pasted free label belongs to no drawing space; it keeps the turn it was pasted with.
            FreeBezVerlegtData data = getFreeBezVerlegt();
            data.rotation = getTransformedAngle(data.rotation, xform);
            data.drawSpace = AcDbObjectId::kNull;
            setFreeBezVerlegt(data);
        }
        return Acad::eOk;
    }
    // The label is in the drawing but not selected, so something else moves it. Its markers are
    // not transformed; placeDashesHere() still sets its dashes on the new base point.
    if (!objectId().isNull() && !isInSelectionSet(objectId())) {
        transformKobar(xform, 0);
        // A free label's text direction is fixed by its mode: horizontal and vertical text stay
        // so (a copy mirrored or turned with the rest), as the drawing reads them back.
        if (isFreeOrLinked())
            checkBasePointFree();
        return Acad::eOk;
    }
    if (!objectId().isNull() && !isPreviewAllowed())
        return Acad::eOk;
    transformKobar(xform, -1);
    return Acad::eOk;
}

// --- Erasing

Acad::ErrorStatus QZTRBezVerlegt::subErase(Adesk::Boolean erasing)
{
    // The refusal comes before a link is touched, so markers and linked labels still match the
    // label that stays.
    if (erasing && getCommandNames() == L"BLOCKERASE")
        return Acad::eNotApplicable;
    // Links are taken apart for a real erase. Undo and un-erase skip this block and leave the
    // links as they are.
    if (erasing && !isCommandUndo()) {
        const AcDbObjectId shape = getPosHeraus();
        if (KOBAR_ArxService* service = objectsService())
            service->addErasedId(shape);
        if (!isFreeOrLinked()) {
            for (const AcDbObjectId& markId : getMarkIds()) {
                AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForWrite, false, kFollowOnLockedLayer);
                if (mark.openStatus() == Acad::eOk)
                    mark->setBezVerlegt(AcDbObjectId::kNull);
            }
        } else {
            listInShapeReactor(shape, objectId(), false);
            if (markType() == kLinked) {
                AcDbObjectPointer<QZTRBezVerlegt> source(bezVerlegt(), AcDb::kForWrite, false, kFollowOnLockedLayer);
                if (source.openStatus() == Acad::eOk)
                    source->removeBezLinkId(objectId());
            }
        }
        // Labels that repeated this one's counts keep their own remark and multiplier but count
        // nothing any more.
        for (const AcDbObjectId& linkedId : getBezLinkIds()) {
            // The free-label data is read while the label is still linked and written back after
            // its type has become free. Pieces, total and grid become 0; the other values are
            // carried over.
            AcDbObjectPointer<QZTRBezVerlegt> linked(linkedId, AcDb::kForWrite, false, kFollowOnLockedLayer);
            if (linked.openStatus() != Acad::eOk)
                continue;
            FreeBezVerlegtData data = linked->getFreeBezVerlegt();
            data.pieces = 0;
            data.total = 0;
            data.grid = 0;
            linked->setBezVerlegt(AcDbObjectId::kNull);
            linked->setMarkType(kFree);
            linked->setFreeBezVerlegt(data);
        }
    }
    return AcDbEntity::subErase(erasing);
}

// --- Copying

Acad::ErrorStatus QZTRBezVerlegt::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                               Adesk::Boolean isPrimary) const
{
    // Set before the first return, so that the early exits hand back a null clone, meaning nothing
    // was copied.
    clone = nullptr;
    AcDb::DeepCloneType context = idMap.deepCloneContext();
    adjustDeepCloneContext(context);
    if (context != AcDb::kDcCopy && context != AcDb::kDcExplode && context != AcDb::kDcInsert)
        return Acad::eOk;
    if (context == AcDb::kDcCopy && !isDeepCloneAllowed())
        return Acad::eOk;
    const Acad::ErrorStatus status = AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
    QZTRBezVerlegt* copy = QZTRBezVerlegt::cast(clone);
    if (status != Acad::eOk || copy == nullptr || context != AcDb::kDcCopy)
        return status;
    if (!isFreeOrLinked()) {
        // The clone starts with the original's lists. Linked labels copied along stay listed, so
        // that id translation can point to their copies; the others still belong to the original.
        for (const AcDbObjectId& linkedId : getBezLinkIds())
            if (!isInSelectionSet(linkedId))
                copy->removeBezLinkId(linkedId);
        // A copied label keeps exactly the markers copied together with their objects.
        for (const AcDbObjectId& markId : getMarkIds()) {
            AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForRead);
            // The order of the conditions ensures that the marker is read after its open status
            // was checked. If two of three markers are selected together with their objects, the
            // copy keeps two.
            if (!isInSelectionSet(markId) || mark.openStatus() != Acad::eOk || !isInSelectionSet(mark->posAus()))
                copy->removeMarkId(markId);
        }
        return status;
    }
    listInShapeReactor(getPosHeraus(), copy->objectId(), true);
    if (markType() == kFree) {
        for (const AcDbObjectId& linkedId : getBezLinkIds())
            if (!isInSelectionSet(linkedId))
                copy->removeBezLinkId(linkedId);
    } else if (!isInSelectionSet(bezVerlegt())) {
        // The source was not copied, so the copy is one more linked label of it and must be in its
        // list; otherwise erasing the source would leave the copy linked to it. A source copied
        // along gets no entry here.
        AcDbObjectPointer<QZTRBezVerlegt> source(bezVerlegt(), AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (source.openStatus() == Acad::eOk)
            source->addBezLinkId(copy->objectId());
    }
    return status;
}
