/*
 * Keeps an ordered list of key and id pairs and searches it from the front for each lookup.
 * Erasing an object leaves its pair in the list; lookups, counts and the iterator test the id each
 * time and pass over it, so an unerased object reappears in its old place. Changes to the list
 * write small undo records, and applyPartialUndo reads them back, files the opposite record for
 * redo and then edits the list. Methods that change an entry file its old state first, since the
 * record is taken from the list itself.
 */
#include "db/AcDbDictionary.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDwgFiler.h"
#include "db/EntityFiling.h"
#include "db/FiledFields.h"
#include "db/FiledValues.h"
#include "db/RoomToGrow.h"
#include "db/resbuf.h"
#include "mfc/CString.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <cwctype>
#include <utility>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, ACRX_CONSTRUCTOR(AcDbDictionary), L"DICTIONARY")
ACRX_BUILTIN_DEFINE_MEMBERS(AcDbDictionaryIterator, AcRxObject, nullptr, nullptr)

namespace {
// Written ahead of the dictionary's own fields; raise it when their layout changes.
constexpr Adesk::UInt16 kRecordVersion = 1;

// What a partial-undo record of a dictionary took back.
enum class Change : Adesk::UInt8 { kAdd = 1, kRemove = 2, kRename = 3 };

std::wstring readKey(AcDbDwgFiler* filer)
{
    std::wstring key;
    readFiledText(filer, key);
    return key;
}

// Compares character by character with case folded, and both strings must end together. "Ab"
// matches "AB", but "ab" against "abc" stops at i = 2 with 'c' left over and fails.
bool sameKey(const std::wstring& a, const ACHAR* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i] != L'\0'; ++i)
        if (std::towupper(a[i]) != std::towupper(b[i]))
            return false;
    return i == a.size() && b[i] == L'\0';
}
} // namespace

AcDbDictionary::AcDbDictionary() = default;
AcDbDictionary::~AcDbDictionary() = default;

// Liveness is asked of the id and never stored in the entry, so it follows erase and unerase
// without the dictionary being told.
bool AcDbDictionary::isLive(const Entry& entry) const { return !entry.id.isNull() && !entry.id.isErased(); }

// Finds erased entries too, so callers that want a visible entry must check isLive as well. A null
// key gives -1.
int AcDbDictionary::indexOf(const ACHAR* key) const
{
    if (key == nullptr)
        return -1;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (sameKey(entries_[i].key, key))
            return static_cast<int>(i);
    return -1;
}

int AcDbDictionary::indexOf(AcDbObjectId id) const
{
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id)
            return static_cast<int>(i);
    return -1;
}

// The entry pointer is null unless the open succeeds. Both the lookup's status and the open's
// status can come back, so eOk is the one sign that there is an object to close.
Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObject*& entry, AcDb::OpenMode mode) const
{
    entry = nullptr;
    AcDbObjectId id;
    Acad::ErrorStatus status = getAt(key, id);
    return status != Acad::eOk ? status : acdbOpenAcDbObject(entry, id, mode);
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObjectId& entryId) const
{
    assertReadEnabled();
    entryId.setNull();
    int index = indexOf(key);
    if (index < 0 || !isLive(entries_[static_cast<size_t>(index)]))
        return Acad::eKeyNotFound;
    entryId = entries_[static_cast<size_t>(index)].id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId entryId, ACHAR*& name) const
{
    assertReadEnabled();
    name = nullptr;
    int index = indexOf(entryId);
    if (index < 0 || !isLive(entries_[static_cast<size_t>(index)]))
        return Acad::eKeyNotFound;
    acutNewString(entries_[static_cast<size_t>(index)].key.c_str(), name);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId entryId, CString& name) const
{
    // The text stays null when the lookup fails, and the name then becomes empty instead of
    // keeping its former value.
    ACHAR* text = nullptr;
    Acad::ErrorStatus status = nameAt(entryId, text);
    name = text ? text : L"";
    acutDelString(text);
    return status;
}

bool AcDbDictionary::has(const ACHAR* key) const
{
    AcDbObjectId id;
    return getAt(key, id) == Acad::eOk;
}

bool AcDbDictionary::has(AcDbObjectId entryId) const
{
    assertReadEnabled();
    int index = indexOf(entryId);
    return index >= 0 && isLive(entries_[static_cast<size_t>(index)]);
}

// Counts afresh on each call, because objects can be erased or unerased without a change to the
// list.
Adesk::UInt32 AcDbDictionary::numEntries() const
{
    assertReadEnabled();
    Adesk::UInt32 count = 0;
    for (const Entry& entry : entries_)
        if (isLive(entry))
            ++count;
    return count;
}

// Record layout: class, kind of change, id. The class comes first because applyPartialUndo is
// chosen by it and starts reading at the kind. Nothing is written when there is no undo filer.
void AcDbDictionary::fileAdd(AcDbObjectId id)
{
    if (AcDbDwgFiler* filer = undoFiler()) {
        filer->writeAddress(desc());
        filer->writeUInt8(static_cast<Adesk::UInt8>(Change::kAdd));
        filer->writeHardOwnershipId(id);
    }
}

// Must run while the entry is still in the list. The index is filed so that undo can put the entry
// back in its place, not at the end.
void AcDbDictionary::fileRemove(int index)
{
    if (AcDbDwgFiler* filer = undoFiler()) {
        const Entry& entry = entries_[static_cast<size_t>(index)];
        filer->writeAddress(desc());
        filer->writeUInt8(static_cast<Adesk::UInt8>(Change::kRemove));
        filer->writeUInt32(static_cast<Adesk::UInt32>(index));
        filer->writeString(entry.key.c_str());
        filer->writeHardOwnershipId(entry.id);
    }
}

// Must run before the key changes and before the dropped entry goes, since both are read from the
// list. The renamed entry is filed by id, as its position may shift; dropped is -1 when no entry
// goes.
void AcDbDictionary::fileRename(int index, int dropped)
{
    if (AcDbDwgFiler* filer = undoFiler()) {
        const Entry& renamed = entries_[static_cast<size_t>(index)];
        filer->writeAddress(desc());
        filer->writeUInt8(static_cast<Adesk::UInt8>(Change::kRename));
        filer->writeSoftPointerId(renamed.id);
        filer->writeString(renamed.key.c_str());
        filer->writeBool(dropped >= 0);
        if (dropped >= 0) {
            const Entry& entry = entries_[static_cast<size_t>(dropped)];
            filer->writeUInt32(static_cast<Adesk::UInt32>(dropped));
            filer->writeString(entry.key.c_str());
            filer->writeHardOwnershipId(entry.id);
        }
    }
}

void AcDbDictionary::removeAt(int index)
{
    // The false turns off the automatic undo copy of the whole dictionary; the small record filed
    // next stands in for it.
    assertWriteEnabled(false);
    fileRemove(index);
    AcDbObjectId id = entries_[static_cast<size_t>(index)].id;
    entries_.erase(entries_.begin() + index);
    AcDbObject* object = nullptr;
    // The last argument opens erased objects as well, so an erased entry also loses its owner.
    if (acdbOpenAcDbObject(object, id, AcDb::kForWrite, true) == Acad::eOk) {
        object->setOwnerId(AcDbObjectId::kNull);
        object->close();
    }
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key)
{
    AcDbObjectId id;
    return remove(key, id);
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key, AcDbObjectId& entryId)
{
    entryId.setNull();
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    int index = indexOf(key);
    if (index < 0 || !isLive(entries_[static_cast<size_t>(index)]))
        return Acad::eKeyNotFound;
    entryId = entries_[static_cast<size_t>(index)].id;
    removeAt(index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId entryId)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    // Unlike removal by key, this does not test isLive, so an erased entry can be taken out by its
    // id.
    int index = indexOf(entryId);
    if (index < 0)
        return Acad::eKeyNotFound;
    removeAt(index);
    return Acad::eOk;
}

bool AcDbDictionary::setName(const ACHAR* oldName, const ACHAR* newName)
{
    if (!isWriteEnabled() || newName == nullptr || *newName == L'\0')
        return false;
    int index = indexOf(oldName);
    int clash = indexOf(newName);
    // An entry may clash with itself, which allows a change of case alone, such as "abc" to "ABC".
    // A live entry under the new key blocks the rename, an erased one does not.
    if (index < 0 || !isLive(entries_[static_cast<size_t>(index)]) ||
        (clash >= 0 && clash != index && isLive(entries_[static_cast<size_t>(clash)])))
        return false;
    assertWriteEnabled(false);
    // A rename files the old key, and the erased entry of the new key that it drops.
    const bool dropsErased = clash >= 0 && clash != index;
    fileRename(index, dropsErased ? clash : -1);
    if (dropsErased) {
        entries_.erase(entries_.begin() + clash);
        // Taking out an earlier entry moves the renamed one down. With A, erased B and C, renaming
        // C to B gives index 2 and clash 1; after the erase the entry sits at 1.
        if (clash < index)
            --index;
    }
    entries_[static_cast<size_t>(index)].key = newName;
    return true;
}

// Reads the fields in the order fileRename wrote them, and reads all of them before it touches the
// list, so a failed read or a missing entry leaves the dictionary as it was.
Acad::ErrorStatus AcDbDictionary::undoRename(AcDbDwgFiler* undoFiler)
{
    AcDbSoftPointerId renamedId;
    undoFiler->readSoftPointerId(&renamedId);
    const std::wstring oldKey = readKey(undoFiler);
    Adesk::Boolean droppedErased = false;
    undoFiler->readBool(&droppedErased);
    Adesk::UInt32 droppedIndex = 0;
    Entry dropped;
    if (droppedErased) {
        undoFiler->readUInt32(&droppedIndex);
        dropped.key = readKey(undoFiler);
        AcDbHardOwnershipId droppedId;
        undoFiler->readHardOwnershipId(&droppedId);
        dropped.id = droppedId;
    }
    const int index = indexOf(AcDbObjectId(renamedId));
    if (undoFiler->filerStatus() != Acad::eOk)
        return undoFiler->filerStatus();
    if (index < 0)
        return Acad::eKeyNotFound;
    // Redone, the rename takes the key back and drops the erased entry again.
    fileRename(index, -1);
    entries_[static_cast<size_t>(index)].key = oldKey;
    if (droppedErased) {
        makeRoom(entries_);
        fileAdd(dropped.id);
        // The filed index is the place from before the drop, so the erased entry returns there. It
        // is capped at the list's size in case the list has since become shorter.
        entries_.insert(entries_.begin() + std::min<size_t>(droppedIndex, entries_.size()), std::move(dropped));
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* key, AcDbObject* newValue, AcDbObjectId& newValueId)
{
    newValueId.setNull();
    if (key == nullptr || *key == L'\0')
        return Acad::eInvalidKey;
    if (newValue == nullptr)
        return Acad::eNullObjectPointer;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (database() == nullptr)
        return Acad::eNoDatabase;
    if (newValue->database() != nullptr && newValue->database() != database())
        return Acad::eWrongDatabase;
    // A new key with an object not yet listed only adds an entry: undo files that alone.
    const bool adds = indexOf(key) < 0 && (newValue->objectId().isNull() || indexOf(newValue->objectId()) < 0);
    // For a plain addition the whole-object undo copy is turned off and fileAdd records the change
    // below. Replacing an entry or moving an object to another key touches more than one pair, so
    // there the full copy is kept.
    assertWriteEnabled(!adds);
    // The object gets its id here, so this has to come before objectId() is used for the entry.
    if (newValue->database() == nullptr) {
        Acad::ErrorStatus status = database()->addAcDbObject(newValue);
        if (status != Acad::eOk)
            return status;
    }
    newValue->setOwnerId(objectId());
    int index = indexOf(key);
    if (index >= 0) {
        Entry& entry = entries_[static_cast<size_t>(index)];
        // Setting the same object again under its key must not erase it; that only refreshes the
        // spelling of the key. An entry that is already erased is simply overwritten.
        if (entry.id != newValue->objectId() && isLive(entry)) {
            AcDbObject* replaced = nullptr;
            if (acdbOpenAcDbObject(replaced, entry.id, AcDb::kForWrite) == Acad::eOk) {
                replaced->erase(true);
                replaced->close();
            }
        }
        entry.key = key;
        entry.id = newValue->objectId();
    } else {
        Entry added{key, newValue->objectId()};
        makeRoom(entries_);
        if (adds)
            fileAdd(added.id);
        // An object already listed under another key moves: its old entry goes and the new one
        // joins the end of the list.
        int previous = indexOf(added.id);
        if (previous >= 0)
            entries_.erase(entries_.begin() + previous);
        entries_.push_back(std::move(added));
    }
    newValueId = newValue->objectId();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj)
{
    // Records of a base class carry another class and are left to the base.
    if (classObj != desc())
        return AcDbObject::applyPartialUndo(undoFiler, classObj);
    Adesk::UInt8 change = 0;
    undoFiler->readUInt8(&change);
    if (change == static_cast<Adesk::UInt8>(Change::kAdd)) {
        AcDbHardOwnershipId id;
        undoFiler->readHardOwnershipId(&id);
        const int index = indexOf(AcDbObjectId(id));
        if (undoFiler->filerStatus() != Acad::eOk || index < 0)
            return Acad::eKeyNotFound;
        // Undoing an addition is a removal, filed as one so that redo can put the entry back at
        // the same index. The record has to be written before the erase on the next line.
        fileRemove(index);
        entries_.erase(entries_.begin() + index);
        return Acad::eOk;
    }
    if (change == static_cast<Adesk::UInt8>(Change::kRename))
        return undoRename(undoFiler);
    if (change != static_cast<Adesk::UInt8>(Change::kRemove))
        return Acad::eInvalidInput;
    Adesk::UInt32 index = 0;
    undoFiler->readUInt32(&index);
    Entry entry;
    entry.key = readKey(undoFiler);
    AcDbHardOwnershipId id;
    undoFiler->readHardOwnershipId(&id);
    entry.id = id;
    // Nothing has changed up to here, so a record that cannot be read in full leaves the list
    // alone.
    if (undoFiler->filerStatus() != Acad::eOk)
        return undoFiler->filerStatus();
    // Kept apart because the entry is moved into the list below, and its id is needed afterwards.
    const AcDbObjectId entryId = entry.id;
    makeRoom(entries_);
    fileAdd(entryId);
    entries_.insert(entries_.begin() + std::min<size_t>(index, entries_.size()), std::move(entry));
    // The entry's own record gives it back its owner, when its change was filed; else this does.
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, entryId, AcDb::kForWrite, true) == Acad::eOk) {
        object->setOwnerId(objectId());
        object->close();
    }
    return Acad::eOk;
}

bool AcDbDictionary::isTreatElementsAsHard() const
{
    assertReadEnabled();
    return treatElementsAsHard_;
}

void AcDbDictionary::setTreatElementsAsHard(bool doIt)
{
    assertWriteEnabled();
    treatElementsAsHard_ = doIt;
}

AcDb::DuplicateRecordCloning AcDbDictionary::mergeStyle() const
{
    assertReadEnabled();
    return mergeStyle_;
}

void AcDbDictionary::setMergeStyle(AcDb::DuplicateRecordCloning style)
{
    assertWriteEnabled();
    mergeStyle_ = style;
}

// The iterator reads the live list, not a copy, so adding or removing entries during a walk can
// make it skip or repeat some.
AcDbDictionaryIterator* AcDbDictionary::newIterator() const
{
    assertReadEnabled();
    return new AcDbDictionaryIterator(this);
}

Acad::ErrorStatus AcDbDictionary::subErase(Adesk::Boolean erasing)
{
    // The entries belong to the dictionary. Unerasing brings back none: undo restores each entry
    // that went with the dictionary on its own, and a walk through the undo history erases each
    // by its own record too.
    if (!erasing || isUndoing())
        return Acad::eOk;
    // Works from a copy of the ids, so the loop does not depend on the list staying unchanged
    // while entries are erased. Entries that are already erased fail the plain open and are passed
    // over.
    std::vector<AcDbObjectId> ids;
    for (const Entry& entry : entries_)
        ids.push_back(entry.id);
    for (AcDbObjectId id : ids) {
        AcDbObject* entry = nullptr;
        if (acdbOpenAcDbObject(entry, id, AcDb::kForWrite) == Acad::eOk) {
            entry->erase(true);
            entry->close();
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer)
{
    // The fields are read in the order dwgOutFields writes them: version, hard flag, merge style,
    // count, then the key and id pairs.
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    status = readRecordVersion(filer, kRecordVersion, version);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt32 count = 0;
    filer->readBool(&treatElementsAsHard_);
    readDuplicateRecordCloning(filer, mergeStyle_);
    filer->readUInt32(&count);
    entries_.clear();
    // The status test ends the loop at the first failed read, so a wrong count cannot keep it
    // running past the end of the data.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Entry entry;
        readFiledText(filer, entry.key);
        AcDbHardOwnershipId id;
        filer->readHardOwnershipId(&id);
        entry.id = id;
        entries_.push_back(entry);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // A drawing keeps only the entries that are there; undo and clones keep erased ones too.
    bool liveOnly = filer->filerType() == AcDb::kFileFiler;
    // The count precedes the entries in the stream, so it is taken first, with the same test as
    // the writing loop. With three entries, one of them erased, a drawing file gets 2 and an undo
    // filer gets 3.
    Adesk::UInt32 count = 0;
    for (const Entry& entry : entries_)
        if (!liveOnly || isLive(entry))
            ++count;
    writeRecordVersion(filer, kRecordVersion);
    filer->writeBool(treatElementsAsHard_);
    filer->writeInt16(static_cast<Adesk::Int16>(mergeStyle_));
    filer->writeUInt32(count);
    for (const Entry& entry : entries_)
        if (!liveOnly || isLive(entry)) {
            filer->writeString(entry.key.c_str());
            filer->writeHardOwnershipId(entry.id);
        }
    return filer->filerStatus();
}

// Skips at once, so a new iterator stands on the first live entry, or is done if there is none.
AcDbDictionaryIterator::AcDbDictionaryIterator(const AcDbDictionary* dictionary) : dictionary_(dictionary)
{
    skipErased();
}

void AcDbDictionaryIterator::skipErased()
{
    while (position_ < dictionary_->entries_.size() && !dictionary_->isLive(dictionary_->entries_[position_]))
        ++position_;
}

// The pointer leads into the dictionary's own key, so it holds only until that entry is renamed or
// the list changes. It is null at the end.
const ACHAR* AcDbDictionaryIterator::name() const
{
    return done() ? nullptr : dictionary_->entries_[position_].key.c_str();
}

AcDbObjectId AcDbDictionaryIterator::objectId() const
{
    return done() ? AcDbObjectId::kNull : dictionary_->entries_[position_].id;
}

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& object, AcDb::OpenMode mode)
{
    object = nullptr;
    if (done())
        return Acad::eInvalidIndex;
    return acdbOpenAcDbObject(object, objectId(), mode);
}

bool AcDbDictionaryIterator::done() const { return position_ >= dictionary_->entries_.size(); }

// Returns whether there is an entry to read after the step. With erased A, B, erased C and D, the
// walk starts at 1, steps to 3 and returns true, then steps to 4 and returns false.
bool AcDbDictionaryIterator::next()
{
    if (done())
        return false;
    ++position_;
    skipErased();
    return !done();
}
