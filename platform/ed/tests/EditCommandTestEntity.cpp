/*
 * Implements an entity with two points that records what editing commands do to it. The overrides
 * for transforms, grip and stretch moves, erasing and cloning call record first and only then act
 * or refuse, so refused edits show up in the events as well. Events go into one list shared by all
 * instances. An entity told to take its partner along also moves or erases that partner from
 * within its own transform or erase.
 */
#include "EditCommandTestEntity.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "ed/SystemVariables.h"
#include "ed/acedSelection.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(EditCommandTestEntity, AcDbEntity, ACRX_CONSTRUCTOR(EditCommandTestEntity),
                            L"EDITCOMMANDTEST")

std::vector<EditCommandTestEntity::Event>& EditCommandTestEntity::events()
{
    // One list for the whole process, handed out by reference. Nothing in this class empties it,
    // so events stay until a caller clears them.
    static std::vector<Event> seen;
    return seen;
}

EditCommandTestEntity::EditCommandTestEntity(const AcGePoint3d& start, const AcGePoint3d& end)
    : start_(start), end_(end)
{
}

AcGePoint3d EditCommandTestEntity::start() const
{
    assertReadEnabled();
    return start_;
}

AcGePoint3d EditCommandTestEntity::end() const
{
    assertReadEnabled();
    return end_;
}

AcDbObjectId EditCommandTestEntity::partner() const
{
    assertReadEnabled();
    return partner_;
}

void EditCommandTestEntity::setPartner(AcDbObjectId partner)
{
    assertWriteEnabled();
    partner_ = partner;
}

void EditCommandTestEntity::refuseTransforms(bool refuse)
{
    assertWriteEnabled();
    refuseTransforms_ = refuse;
}

void EditCommandTestEntity::refuseErase(bool refuse)
{
    assertWriteEnabled();
    refuseErase_ = refuse;
}

void EditCommandTestEntity::takePartnerAlong(bool take)
{
    assertWriteEnabled();
    takePartnerAlong_ = take;
}

template <class Follow> void EditCommandTestEntity::withPartnerAlong(Follow follow) const
{
    // A drag copy leaves the drawing's entities alone.
    if (!takePartnerAlong_ || objectId().isNull())
        return;
    // The last two arguments leave an erased partner closed and open one on a locked layer all the
    // same. A null or erased partner, or one already open elsewhere, gives another status and is
    // passed over silently.
    AcDbObjectPointer<EditCommandTestEntity> partner(partner_, AcDb::kForWrite, false, true);
    if (partner.openStatus() == Acad::eOk)
        follow(*partner.object());
}

void EditCommandTestEntity::record(const wchar_t* what, int cloneContext) const
{
    Event event;
    event.what = what;
    // An entity outside any database has a null id, and that is how a preview's copy is told from
    // the real entity.
    event.dragCopy = objectId().isNull();
    event.commandNames = SystemVariables::instance().stringValue(L"CMDNAMES");
    // Name and selection are read at the moment of the call, because both may have changed by the
    // time a test looks at the event.
    acedGetCurrentSelectionSet(event.currentSelection);
    event.cloneContext = cloneContext;
    events().push_back(event);
}

Acad::ErrorStatus EditCommandTestEntity::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    // The filer reads into its own types, so the values go through locals before they reach the
    // plain id and bool members.
    AcDbHardPointerId partner;
    Adesk::Boolean refuseTransforms = false;
    Adesk::Boolean refuseErase = false;
    Adesk::Boolean takePartnerAlong = false;
    // The fields must be read in exactly the order dwgOutFields writes them, as nothing in the
    // stream names them. A new member has to be added to both methods at the same place.
    filer->readPoint3d(&start_);
    filer->readPoint3d(&end_);
    filer->readHardPointerId(&partner);
    filer->readBool(&refuseTransforms);
    filer->readBool(&refuseErase);
    filer->readBool(&takePartnerAlong);
    partner_ = partner;
    refuseTransforms_ = refuseTransforms;
    refuseErase_ = refuseErase;
    takePartnerAlong_ = takePartnerAlong;
    return filer->filerStatus();
}

Acad::ErrorStatus EditCommandTestEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writePoint3d(start_);
    filer->writePoint3d(end_);
    // Written as a hard pointer, so the reference counts as a real dependency on the partner, for
    // instance when objects are cloned to another drawing.
    filer->writeHardPointerId(AcDbHardPointerId(partner_));
    filer->writeBool(refuseTransforms_);
    filer->writeBool(refuseErase_);
    filer->writeBool(takePartnerAlong_);
    return filer->filerStatus();
}

Adesk::Boolean EditCommandTestEntity::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    const AcGePoint3d points[2] = {start_, end_};
    worldDraw->geometry().polyline(2, points);
    return Adesk::kTrue;
}

Acad::ErrorStatus EditCommandTestEntity::subTransformBy(const AcGeMatrix3d& xform)
{
    record(L"transform");
    if (refuseTransforms_)
        return Acad::eNotApplicable;
    // Write access is asked for only after the refusal, so a refusing entity is left unchanged.
    assertWriteEnabled();
    start_.transformBy(xform);
    end_.transformBy(xform);
    // Changes the partner's points directly instead of calling its transformBy. That passes over
    // the partner's own refusal, records no event for it and does not go on to a partner of the
    // partner.
    withPartnerAlong([&xform](EditCommandTestEntity& partner) {
        partner.assertWriteEnabled();
        partner.start_.transformBy(xform);
        partner.end_.transformBy(xform);
    });
    return Acad::eOk;
}

Acad::ErrorStatus EditCommandTestEntity::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                          AcDbIntArray&) const
{
    assertReadEnabled();
    // The order sets the indices that movePoints understands: 0 is the start and 1 is the end.
    gripPoints.append(start_);
    gripPoints.append(end_);
    return Acad::eOk;
}

Acad::ErrorStatus EditCommandTestEntity::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    record(L"grip");
    return movePoints(indices, offset);
}

Acad::ErrorStatus EditCommandTestEntity::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    record(L"stretch");
    return movePoints(indices, offset);
}

Acad::ErrorStatus EditCommandTestEntity::movePoints(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    if (refuseTransforms_)
        return Acad::eNotApplicable;
    assertWriteEnabled();
    // Any index but 0 moves the end. With indices 0 and 1 the whole entity shifts; an index given
    // twice would move its point twice.
    for (int index : indices)
        (index == 0 ? start_ : end_) += offset;
    return Acad::eOk;
}

Acad::ErrorStatus EditCommandTestEntity::subErase(Adesk::Boolean erasing)
{
    record(erasing ? L"erase" : L"unerase");
    // Only erasing is refused. Unerasing passes, so an undo is never blocked here.
    if (refuseErase_ && erasing)
        return Acad::eNotApplicable;
    if (erasing)
        withPartnerAlong([](EditCommandTestEntity& partner) {
            // The partner's erase comes through this same method and would be refused while its
            // flag is set, so the flag is cleared first and stays cleared. Unlike a transform,
            // this records an event for the partner too.
            partner.refuseErase(false);
            partner.erase();
        });
    return AcDbEntity::subErase(erasing);
}

Acad::ErrorStatus EditCommandTestEntity::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                      Adesk::Boolean isPrimary) const
{
    // Recorded by the source, before the clone exists, together with the context that tells a copy
    // from other kinds of cloning.
    record(L"deepClone", idMap.deepCloneContext());
    return AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus EditCommandTestEntity::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                        Adesk::Boolean isPrimary) const
{
    record(L"wblockClone", idMap.deepCloneContext());
    return AcDbEntity::subWblockClone(owner, clone, idMap, isPrimary);
}
