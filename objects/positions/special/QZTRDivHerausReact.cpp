#include "QZTRDivHerausReact.h"

#include "LinkReactors.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "QZTRDivHeraus.h"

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

AcDbObjectId idAt(const AcDbObjectIdArray& ids, int index)
{
    return index >= 0 && index < ids.length() ? ids[index] : AcDbObjectId::kNull;
}

// A damaged count must not read on forever: reading past the record's end fails the filer.
void readIds(AcDbDwgFiler* filer, Adesk::UInt32 count, AcDbObjectIdArray& ids)
{
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId id;
        filer->readItem(&id);
        if (id.isValid() && !ids.contains(id))
            ids.append(id);
    }
}

void writeIds(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids)
{
    filer->writeItem(static_cast<Adesk::UInt32>(ids.length()));
    for (const AcDbObjectId& id : ids)
        filer->writeItem(AcDbSoftPointerId(id));
}

void eraseAll(const AcDbObjectIdArray& ids)
{
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbObject> dependant(id, AcDb::kForWrite);
        if (dependant.openStatus() == Acad::eOk)
            dependant->erase();
    }
}

} // namespace

QZTRDivHerausReact::QZTRDivHerausReact() = default;
QZTRDivHerausReact::~QZTRDivHerausReact() = default;

Acad::ErrorStatus QZTRDivHerausReact::addDivVerlegt(AcDbObjectId placementId)
{
    assertWriteEnabled();
    if (!divVerlegtIds_.contains(placementId))
        divVerlegtIds_.append(placementId);
    countDivVerlegt_ = divVerlegtIds_.length();
    return Acad::eOk;
}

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
    return idAt(divVerlegtIds_, index);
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

Acad::ErrorStatus QZTRDivHerausReact::setCountDivVerlegt(Adesk::UInt32 count)
{
    assertWriteEnabled();
    countDivVerlegt_ = count;
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDivHerausReact::addBezVerlegt(AcDbObjectId labelId)
{
    assertWriteEnabled();
    if (!bezVerlegtIds_.contains(labelId))
        bezVerlegtIds_.append(labelId);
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
    return idAt(bezVerlegtIds_, index);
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

void QZTRDivHerausReact::erased(const AcDbObject* object, Adesk::Boolean erasing)
{
    if (!erasing || isCommandUndo())
        return;
    KOBAR_ArxService* service = objectsService();
    if (service != nullptr)
        service->addErasedId(object->objectId());
    if (const QZTRDivHeraus* shape = QZTRDivHeraus::cast(object)) {
        eraseAll(bezVerlegtIds_);
        eraseAll(divVerlegtIds_);
        eraseAll(AcDbObjectIdArray{shape->bezHeraus()});
    }
    if (service != nullptr)
        service->updateStabListe();
}

Acad::ErrorStatus QZTRDivHerausReact::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kDivHerausReactVersion);
    writeIds(filer, divVerlegtIds_);
    writeIds(filer, bezVerlegtIds_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRDivHerausReact::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kDivHerausReactVersion, version); read != Acad::eOk)
        return read;
    divVerlegtIds_.removeAll();
    bezVerlegtIds_.removeAll();
    Adesk::UInt32 placements = 0;
    Adesk::UInt32 labels = 0;
    if (version >= kVersionCountsWithLists) {
        filer->readItem(&placements);
        readIds(filer, placements, divVerlegtIds_);
        filer->readItem(&labels);
        readIds(filer, labels, bezVerlegtIds_);
    } else {
        filer->readItem(&placements);
        filer->readItem(&labels);
        readIds(filer, placements, divVerlegtIds_);
        readIds(filer, labels, bezVerlegtIds_);
    }
    countDivVerlegt_ = divVerlegtIds_.length();
    countBezVerlegt_ = bezVerlegtIds_.length();
    return filer->filerStatus();
}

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
