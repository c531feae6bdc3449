#include "db/ObjectCloner.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbEntity.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectState.h"
#include "db/MemoryFiler.h"
#include "db/resbuf.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <unordered_set>

namespace ObjectCloner {

namespace {
// An object to clone into or under, or a clone whose ids are translated: open for write when it
// can be, whatever its layer, since a lock keeps what a drawing held from change and these are
// the containers a clone fills and the clones themselves. One that a caller up the stack holds
// open for write is written in the holder's write period (held: it stays open when the clone is
// done); one in its own notification or open for read is opened for read.
Acad::ErrorStatus openTarget(AcDbObjectId id, AcDbObject*& object, bool& held)
{
    held = false;
    Acad::ErrorStatus status = acdbOpenAcDbObject(object, id, AcDb::kForWrite, false, true);
    if (status == Acad::eWasOpenForWrite) {
        object = const_cast<AcDbObject*>(AcDbObjectState::peek(id));
        held = object != nullptr;
        return held ? Acad::eOk : status;
    }
    if (status == Acad::eWasNotifying || status == Acad::eWasOpenForRead)
        status = acdbOpenAcDbObject(object, id, AcDb::kForRead);
    return status;
}

void closeTarget(AcDbObject* object, bool held)
{
    if (!held)
        object->close();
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

// An owner chain longer than this is a damaged drawing's loop.
constexpr int kMaxOwnerDepth = 64;

AcDbObjectId cloneReferenced(AcDbObjectId targetId, AcDbIdMapping& idMap, int depth);

// A dictionary of the destination that the map already knows (the named object dictionary) takes
// the clone under the source's key; an entry it holds under that key already stands for it.
bool mapOntoDictionaryEntry(const AcDbObject* target, AcDbDictionary* destination, AcDbIdMapping& idMap,
                            std::wstring& key)
{
    AcDbDictionary* source = nullptr;
    if (acdbOpenObject(source, target->ownerId(), AcDb::kForRead) != Acad::eOk)
        return false;
    ACHAR* name = nullptr;
    if (source->nameAt(target->objectId(), name) == Acad::eOk)
        key = name;
    acutDelString(name);
    source->close();
    AcDbObjectId existing;
    if (key.empty() || destination->getAt(key.c_str(), existing) != Acad::eOk)
        return false;
    idMap.assign(AcDbIdPair(target->objectId(), existing, false, false, true));
    return true;
}

// Clones the target under the clone of its owner, which must not be open: a block that was there
// before takes an entity into its list, a dictionary that was there before takes an object under
// its key; an owner cloned here lists its objects itself.
void cloneUnder(const AcDbObject* target, AcDbObjectId ownerClone, bool ownerExisted, AcDbIdMapping& idMap)
{
    AcDbObject* owner = nullptr;
    if (acdbOpenAcDbObject(owner, ownerClone, AcDb::kForWrite) != Acad::eOk)
        return;
    AcDbDictionary* dictionary = ownerExisted ? AcDbDictionary::cast(owner) : nullptr;
    std::wstring key;
    if (dictionary == nullptr || !mapOntoDictionaryEntry(target, dictionary, idMap, key)) {
        const bool intoBlock = ownerExisted && AcDbBlockTableRecord::cast(owner) != nullptr &&
                               AcDbEntity::cast(target) != nullptr;
        AcDbObject* clone = nullptr;
        target->wblockClone(owner, clone, idMap, intoBlock);
        if (clone != nullptr && dictionary != nullptr && !key.empty()) {
            AcDbObjectId entryId;
            dictionary->setAt(key.c_str(), clone, entryId);
        }
        if (clone != nullptr)
            clone->close();
    }
    owner->close();
}

// What a clone into another database points to must be there too. Its owner is cloned first
// (up to an owner the map knows: a root object, the owner of the objects asked for), so that the
// target lands where it belongs; cloning the owner clones the target along with it.
AcDbObjectId cloneReferenced(AcDbObjectId targetId, AcDbIdMapping& idMap, int depth)
{
    const AcDbObjectId known = mapped(idMap, targetId);
    if (!known.isNull() || depth > kMaxOwnerDepth)
        return known;
    AcDbObject* target = nullptr;
    if (acdbOpenAcDbObject(target, targetId, AcDb::kForRead) != Acad::eOk)
        return AcDbObjectId::kNull;
    const AcDbObjectId ownerId = target->ownerId();
    target->close();
    if (ownerId.isNull())
        return AcDbObjectId::kNull;
    AcDbIdPair ownerPair(ownerId, AcDbObjectId::kNull, false);
    const bool ownerExisted = idMap.compute(ownerPair) && !ownerPair.isCloned();
    const AcDbObjectId ownerClone = ownerExisted ? ownerPair.value() : cloneReferenced(ownerId, idMap, depth + 1);
    if (ownerClone.isNull() || !mapped(idMap, targetId).isNull())
        return mapped(idMap, targetId);
    if (acdbOpenAcDbObject(target, targetId, AcDb::kForRead) != Acad::eOk)
        return AcDbObjectId::kNull;
    cloneUnder(target, ownerClone, ownerExisted, idMap);
    target->close();
    return mapped(idMap, targetId);
}

bool isOwnership(ReferenceKind kind)
{
    return kind == ReferenceKind::kHardOwnership || kind == ReferenceKind::kSoftOwnership;
}

// The source's record as a copy reads it: the ids of the objects the source owns as `owned` gives
// them, but for its extension dictionary, which stays the source's until the translation as a
// host has it (a copy taken back erases only a dictionary it owns, and none while a walk through
// the undo history takes it back); every other id as filed.
Acad::ErrorStatus readSourceRecord(AcDbObject* copy, MemoryFiler& filer, AcDbObjectId extension,
                                   std::function<AcDbObjectId(AcDbObjectId)> owned)
{
    filer.setTranslation([extension, owned = std::move(owned)](AcDbObjectId id, ReferenceKind kind) {
        return isOwnership(kind) && id != extension ? owned(id) : id;
    });
    filer.rewind();
    return AcDbObjectState::fileInWhileMade(copy, &filer);
}

// Whether the source's record names objects the source owns (other than its extension dictionary)
// or persistent reactors: a copy reads it again once their clones are made.
bool namesOwnedObjectsOrReactors(const AcDbObject* source, const MemoryFiler& filer)
{
    const AcDbObjectId extension = source->extensionDictionary();
    const std::vector<MemoryFiler::Reference>& references = filer.references();
    const AcDbVoidPtrArray& reactors = *source->reactors();
    return std::any_of(references.begin(), references.end(),
                       [&](const MemoryFiler::Reference& reference) {
                           return isOwnership(reference.second) && reference.first != extension;
                       }) ||
           std::any_of(reactors.begin(), reactors.end(), [](void* entry) { return acdbIsPersistentReactor(entry); });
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
    // Held until a database takes it: a shortage of memory before then frees it.
    std::unique_ptr<AcDbObject> held(AcDbObject::cast(source->isA()->create()));
    if (held == nullptr)
        return Acad::eNotApplicable;
    MemoryFiler filer(kind == Kind::kDeep ? AcDb::kDeepCloneFiler : AcDb::kWblockCloneFiler, source->database());
    filer.collectReferences(true);
    Acad::ErrorStatus status = source->dwgOut(&filer);
    // The copy names none of the objects the source owns, nor hears the source's reactors, until
    // the objects it owns are cloned under it; it names those clones then, and hears the clones of
    // the reactors (in the source's own drawing its other reactors too). Whatever takes a half-made
    // copy back (the walk back of a command that ran short, a stopped clone) so reaches nothing of
    // the source, which may be gone by then (the drawing an INSERT read for the copy), and tells
    // none of the source's reactors of the copy.
    const AcDbObjectId extension = source->extensionDictionary();
    const auto none = [](AcDbObjectId) { return AcDbObjectId::kNull; };
    if (status == Acad::eOk)
        status = readSourceRecord(held.get(), filer, extension, none);
    if (status == Acad::eOk) {
        AcDbObjectState::mapPersistentReactors(held.get(), none);
        try {
            status = link(held.get(), ownerObject, destination, isPrimary);
        } catch (const std::bad_alloc&) {
            if (held->database() != nullptr)
                held.release();
            throw;
        }
    }
    if (status != Acad::eOk)
        return status;
    AcDbObject* copy = held.release();
    idMap.assign(AcDbIdPair(source->objectId(), copy->objectId(), true, isPrimary, true));
    for (const MemoryFiler::Reference& reference : filer.references()) {
        if (isOwnership(reference.second))
            cloneOwned(reference.first, source, copy, idMap, kind);
        else if (reference.second == ReferenceKind::kHardPointer && destination != source->database())
            idMap.deferReference(reference.first);
    }
    clone = copy;
    if (!namesOwnedObjectsOrReactors(source, filer))
        return Acad::eOk;
    const auto cloneOf = [&idMap](AcDbObjectId id) { return mapped(idMap, id); };
    status = readSourceRecord(copy, filer, extension, cloneOf);
    const bool sameDatabase = destination == source->database();
    AcDbObjectState::mapPersistentReactors(copy, [&](AcDbObjectId id) {
        const AcDbObjectId reactorClone = cloneOf(id);
        return !reactorClone.isNull() || !sameDatabase ? reactorClone : id;
    });
    return status;
}

Acad::ErrorStatus cloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId ownerId, AcDbIdMapping& idMap, Kind kind)
{
    AcDbObject* owner = nullptr;
    bool ownerHeld = false;
    Acad::ErrorStatus status = openTarget(ownerId, owner, ownerHeld);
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
    closeTarget(owner, ownerHeld);
    for (std::vector<AcDbObjectId> deferred = idMap.takeDeferred(); !deferred.empty(); deferred = idMap.takeDeferred())
        for (const AcDbObjectId& id : deferred)
            cloneReferenced(id, idMap, 0);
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
    std::unordered_set<AcDbObjectId> translated;
    auto translateObject = [&](AcDbObjectId id) {
        AcDbObject* object = nullptr;
        bool held = false;
        if (!translated.insert(id).second || openTarget(id, object, held) != Acad::eOk)
            return;
        MemoryFiler filer(AcDb::kIdXlateFiler, destination);
        object->dwgOut(&filer);
        filer.rewind();
        filer.setTranslation([&](AcDbObjectId filed, ReferenceKind) { return translate(filed); });
        object->dwgIn(&filer);
        object->setOwnerId(translate(object->ownerId()));
        closeTarget(object, held);
    };
    for (int i = 0; i < idMap.numPairs(); ++i)
        if (const AcDbIdPair pair = idMap.pairAt(i); pair.isCloned())
            translateObject(pair.value());
    // What a clone made of itself in another drawing may hold ids of the source as well. Indexed:
    // an object closed here may make more.
    if (acrossDatabases)
        for (size_t i = 0; i < idMap.appended().size(); ++i)
            translateObject(idMap.appended()[i]);
}

} // namespace ObjectCloner
