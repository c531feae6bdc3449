/*
 * Holds the two lists that tie a special shape to its placements and to the labels that count it.
 * Placements enter and leave their list as they are copied and erased, and the shape reads both
 * lists to count pieces and refresh labels. When the shape is erased, its dependants are erased
 * from here. The separate counts are taken again from the list lengths after each add, remove and
 * read.
 */
#include "QZTRDivHerausReact.h"

#include "DependantErasure.h"
#include "LinkReactors.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "QZTRDivHeraus.h"
#include "SoftIdLists.h"

#include "CommandNames.h"
#include "KOBAR_ArxService.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbObjectPointer.h"
#include "db/EntityFiling.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRDivHerausReact, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRDIVHERAUSREACT, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kDivHerausReactVersion = 2;
// Version 1 filed both counts ahead of both lists.
constexpr Adesk::UInt16 kVersionCountsWithLists = 2;

} // namespace

QZTRDivHerausReact::QZTRDivHerausReact() = default;
QZTRDivHerausReact::~QZTRDivHerausReact() = default;

// A repeated id changes nothing and still gives eOk, so callers need not ask first.
Acad::ErrorStatus QZTRDivHerausReact::addDivVerlegt(AcDbObjectId placementId)
{
    assertWriteEnabled();
    appendUniqueId(divVerlegtIds_, placementId);
    countDivVerlegt_ = divVerlegtIds_.length();
    return Acad::eOk;
}

// Called by a placement while it is being erased, also when this reactor started that erasure.
Acad::ErrorStatus QZTRDivHerausReact::removeDivVerlegt(AcDbObjectId placementId)
{
    assertWriteEnabled();
    divVerlegtIds_.remove(placementId);
    countDivVerlegt_ = divVerlegtIds_.length();
    return Acad::eOk;
}

AcDbObjectId QZTRDivHerausReact::getDivVerlegtAt(int index) const
{
    assertReadEnabled();
    return idAtIndex(divVerlegtIds_, index);
}

AcDbObjectIdArray QZTRDivHerausReact::getDivVerlegt() const
{
    assertReadEnabled();
    return divVerlegtIds_;
}

Adesk::UInt32 QZTRDivHerausReact::countDivVerlegt() const
{
    assertReadEnabled();
    return countDivVerlegt_;
}

// Sets the number alone. It holds until the next add, remove or read takes the list length again.
Acad::ErrorStatus QZTRDivHerausReact::setCountDivVerlegt(Adesk::UInt32 count)
{
    assertWriteEnabled();
    countDivVerlegt_ = count;
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDivHerausReact::addBezVerlegt(AcDbObjectId labelId)
{
    assertWriteEnabled();
    appendUniqueId(bezVerlegtIds_, labelId);
    countBezVerlegt_ = bezVerlegtIds_.length();
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDivHerausReact::removeBezVerlegt(AcDbObjectId labelId)
{
    assertWriteEnabled();
    bezVerlegtIds_.remove(labelId);
    countBezVerlegt_ = bezVerlegtIds_.length();
    return Acad::eOk;
}

AcDbObjectId QZTRDivHerausReact::getBezVerlegtAt(int index) const
{
    assertReadEnabled();
    return idAtIndex(bezVerlegtIds_, index);
}

AcDbObjectIdArray QZTRDivHerausReact::getBezVerlegt() const
{
    assertReadEnabled();
    return bezVerlegtIds_;
}

bool QZTRDivHerausReact::hasBezVerlegt(AcDbObjectId labelId) const
{
    assertReadEnabled();
    return bezVerlegtIds_.contains(labelId);
}

Adesk::UInt32 QZTRDivHerausReact::countBezVerlegt() const
{
    assertReadEnabled();
    return countBezVerlegt_;
}

Acad::ErrorStatus QZTRDivHerausReact::setCountBezVerlegt(Adesk::UInt32 count)
{
    assertWriteEnabled();
    countBezVerlegt_ = count;
    return Acad::eOk;
}

// Runs when the watched object is erased or restored. Restoring arrives with erasing false and is
// passed over; under undo the dependants come back by themselves, so touching them here would
// interfere.
void QZTRDivHerausReact::erased(const AcDbObject* object, Adesk::Boolean erasing)
{
    if (!erasing || isCommandUndo())
        return;
    releaseErasedShape(object->objectId());
    if (const QZTRDivHeraus* shape = QZTRDivHeraus::cast(object)) {
        // Copies: a dependant that is erased takes itself off these lists.
        const AcDbObjectIdArray labels = bezVerlegtIds_;
        const AcDbObjectIdArray placements = divVerlegtIds_;
        eraseUnselected(labels);
        eraseUnselected(placements);
        // The shape's own label is in neither list and is erased through its id in the shape.
        eraseEntity(shape->bezHeraus());
    }
    // Reached for other erased objects too, not just for a special shape.
    if (KOBAR_ArxService* service = objectsService())
        service->updateStabListe();
}

Acad::ErrorStatus QZTRDivHerausReact::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kDivHerausReactVersion);
    writeSoftIds(filer, divVerlegtIds_);
    writeSoftIds(filer, bezVerlegtIds_);
    return filer->filerStatus();
}

// With two placements and one label, version 1 filed 2, 1, p, p, l, while version 2 files 2, p, p,
// 1, l. Both counts of the old form must therefore be read before either list.
Acad::ErrorStatus QZTRDivHerausReact::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kDivHerausReactVersion, version); read != Acad::eOk)
        return read;
    if (version >= kVersionCountsWithLists) {
        readCountedSoftIds(filer, divVerlegtIds_);
        readCountedSoftIds(filer, bezVerlegtIds_);
    } else {
        Adesk::UInt32 placements = 0;
        Adesk::UInt32 labels = 0;
        filer->readItem(&placements);
        filer->readItem(&labels);
        readSoftIds(filer, placements, divVerlegtIds_);
        readSoftIds(filer, labels, bezVerlegtIds_);
    }
    // The reading drops invalid and repeated ids, so the filed numbers may be too high: three
    // filed ids with one repeated leave a count of 2.
    countDivVerlegt_ = divVerlegtIds_.length();
    countBezVerlegt_ = bezVerlegtIds_.length();
    return filer->filerStatus();
}

// The class descriptor passed here must be the one getDivHerausReactId searches for, or the new
// reactor would not be found again.
bool addNewDivHerausReact(AcDbObject* shape)
{
    if (QZTRDivHeraus::cast(shape) == nullptr)
        return false;
    return addNewLinkReactor(shape, QZTRDivHerausReact::desc());
}

AcDbObjectId getDivHerausReactId(const AcDbObject* shape)
{
    return getLinkReactorId(shape, QZTRDivHerausReact::desc());
}
