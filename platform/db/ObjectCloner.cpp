#include "db/ObjectCloner.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbIdMapping.h"
#include "db/MemoryFiler.h"
#include "rx/AcRxClass.h"

namespace ObjectCloner {

namespace {
// An object to clone into or under: open for write when it can be, else for read while its
// writer (a caller up the stack) has it open for write.
Acad::ErrorStatus openTarget(AcDbObjectId id, AcDbObject*& object)
{
    Acad::ErrorStatus status = acdbOpenAcDbObject(object, id, AcDb::kForWrite);
    if (status == Acad::eWasOpenForWrite || status == Acad::eWasNotifying || status == Acad::eWasOpenForRead)
        status = acdbOpenAcDbObject(object, id, AcDb::kForRead);
    return status;
}

AcDbObjectId mapped(const AcDbIdMapping& idMap, AcDbObjectId id)
{
    AcDbIdPair pair(id, AcDbObjectId::kNull, false);
    return idMap.compute(pair) ? pair.value() : AcDbObjectId::kNull;
}

Acad::ErrorStatus cloneInto(const AcDbObject* source, AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                            bool isPrimary, Kind kind)
{
    return kind == Kind::kDeep ? source->deepClone(AcDbObject::cast(owner), clone, idMap, isPrimary)
                               : source->wblockClone(owner, clone, idMap, isPrimary);
}

void cloneOwned(AcDbObjectId ownedId, const AcDbObject* source, AcDbObject* copy, AcDbIdMapping& idMap, Kind kind)
{
    AcDbObject* owned = nullptr;
    if (acdbOpenAcDbObject(owned, ownedId, AcDb::kForRead) != Acad::eOk)
        return;
    if (owned->ownerId() == source->objectId()) {
        AcDbObject* ownedClone = nullptr;
        cloneInto(owned, copy, ownedClone, idMap, false, kind);
        if (ownedClone != nullptr)
            ownedClone->close();
    }
    owned->close();
}

// What a clone into another database points to must be there too: the target is cloned under
// the clone of its owner (symbol table records map onto a record of the same name there).
void cloneHardReference(AcDbObjectId targetId, AcDbIdMapping& idMap)
{
    if (!mapped(idMap, targetId).isNull())
        return;
    AcDbObject* target = nullptr;
    if (acdbOpenAcDbObject(target, targetId, AcDb::kForRead) != Acad::eOk)
        return;
    AcDbObjectId ownerClone = mapped(idMap, target->ownerId());
    AcDbObject* owner = nullptr;
    if (!ownerClone.isNull() && openTarget(ownerClone, owner) == Acad::eOk) {
        AcDbObject* clone = nullptr;
        target->wblockClone(owner, clone, idMap, false);
        if (clone != nullptr)
            clone->close();
        owner->close();
    }
    target->close();
}

Acad::ErrorStatus link(AcDbObject* copy, AcDbObject* owner, AcDbDatabase* destination, bool isPrimary)
{
    AcDbBlockTableRecord* block = AcDbBlockTableRecord::cast(owner);
    AcDbEntity* entity = AcDbEntity::cast(copy);
    if (isPrimary && block != nullptr && entity != nullptr)
        return block->appendAcDbEntity(entity);
    copy->setOwnerId(owner ? owner->objectId() : AcDbObjectId::kNull);
    return destination->addAcDbObject(copy);
}
} // namespace

Acad::ErrorStatus cloneObject(const AcDbObject* source, AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                              bool isPrimary, Kind kind)
{
    clone = nullptr;
    AcDbObject* ownerObject = AcDbObject::cast(owner);
    AcDbDatabase* destination = nullptr;
    if (kind == Kind::kWblock)
        idMap.destDb(destination);
    if (destination == nullptr)
        destination = ownerObject ? ownerObject->database() : AcDbDatabase::cast(owner);
    if (destination == nullptr)
        return Acad::eNoDatabase;
    AcDbObject* copy = AcDbObject::cast(source->isA()->create());
    if (copy == nullptr)
        return Acad::eNotApplicable;
    MemoryFiler filer(kind == Kind::kDeep ? AcDb::kDeepCloneFiler : AcDb::kWblockCloneFiler, source->database());
    filer.collectReferences(true);
    Acad::ErrorStatus status = source->dwgOut(&filer);
    filer.rewind();
    if (status == Acad::eOk)
        status = copy->dwgIn(&filer);
    if (status == Acad::eOk)
        status = link(copy, ownerObject, destination, isPrimary);
    if (status != Acad::eOk) {
        delete copy;
        return status;
    }
    idMap.assign(AcDbIdPair(source->objectId(), copy->objectId(), true, isPrimary, true));
    for (const MemoryFiler::Reference& reference : filer.references()) {
        if (reference.second == ReferenceKind::kHardOwnership || reference.second == ReferenceKind::kSoftOwnership)
            cloneOwned(reference.first, source, copy, idMap, kind);
        else if (reference.second == ReferenceKind::kHardPointer && kind == Kind::kWblock)
            cloneHardReference(reference.first, idMap);
    }
    clone = copy;
    return Acad::eOk;
}

Acad::ErrorStatus cloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId ownerId, AcDbIdMapping& idMap, Kind kind)
{
    AcDbObject* owner = nullptr;
    Acad::ErrorStatus status = openTarget(ownerId, owner);
    if (status != Acad::eOk)
        return status;
    for (const AcDbObjectId& id : ids) {
        AcDbObject* source = nullptr;
        if (acdbOpenAcDbObject(source, id, AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbObject* clone = nullptr;
        cloneInto(source, owner, clone, idMap, true, kind);
        if (clone != nullptr)
            clone->close();
        source->close();
    }
    owner->close();
    return Acad::eOk;
}

void translateIds(AcDbIdMapping& idMap)
{
    AcDbDatabase* destination = nullptr;
    AcDbDatabase* origin = nullptr;
    idMap.destDb(destination);
    idMap.origDb(origin);
    bool acrossDatabases = destination != nullptr && destination != origin;
    auto translate = [&](AcDbObjectId id) {
        AcDbObjectId clone = mapped(idMap, id);
        if (!clone.isNull())
            return clone;
        return acrossDatabases && id.database() != destination ? AcDbObjectId::kNull : id;
    };
    for (int i = 0; i < idMap.numPairs(); ++i) {
        AcDbIdPair pair = idMap.pairAt(i);
        AcDbObject* clone = nullptr;
        if (!pair.isCloned() || openTarget(pair.value(), clone) != Acad::eOk)
            continue;
        MemoryFiler filer(AcDb::kIdXlateFiler, destination);
        clone->dwgOut(&filer);
        filer.rewind();
        filer.setTranslation([&](AcDbObjectId id, ReferenceKind) { return translate(id); });
        clone->dwgIn(&filer);
        clone->setOwnerId(translate(clone->ownerId()));
        clone->close();
    }
}

} // namespace ObjectCloner
