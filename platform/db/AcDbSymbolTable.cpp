/*
 * Keeps an ordered list of record ids and serves name lookups, additions, clones, undo and filing
 * from it. The list holds no names: a lookup walks the ids and reads the name off each record's
 * object without opening it. A new record passes its checks first, then gets its id from the
 * database, has its append filed for undo and is listed last. Erasing a record does not take its
 * id off the list, so lookups have to pass over erased ones.
 */
#include "db/AcDbSymbolTable.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbObjectState.h"
#include "db/AcDbSymbolTableIterator.h"
#include "db/FiledFields.h"
#include "db/OwnedIdsUndo.h"
#include "db/RoomToGrow.h"
#include "db/SymbolName.h"
#include "rx/AcRxClass.h"

#include <algorithm>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject, nullptr, nullptr)

namespace {
constexpr Adesk::Int16 kTableVersion = 1;

// A table knows its records' names as a CAD host's does: without opening them, so that a record
// open for write (one just added) is found all the same.
const AcDbSymbolTableRecord* recordOf(AcDbObjectId id)
{
    return AcDbSymbolTableRecord::cast(AcDbObjectState::peek(id));
}
} // namespace

AcDbSymbolTable::AcDbSymbolTable() = default;
AcDbSymbolTable::~AcDbSymbolTable() = default;

const std::vector<AcDbObjectId>& AcDbSymbolTable::recordIds() const
{
    assertReadEnabled();
    return records_;
}

// A linear walk in list order, where the first match wins. An id whose object cannot be peeked, or
// is not a symbol table record, is skipped and the search goes on.
AcDbObjectId AcDbSymbolTable::findRecord(std::wstring_view name, bool includeErased) const
{
    for (const AcDbObjectId& id : records_) {
        if (!includeErased && id.isErased())
            continue;
        const AcDbSymbolTableRecord* record = recordOf(id);
        if (record != nullptr && isSameSymbolName(record->name_, name))
            return id;
    }
    return AcDbObjectId::kNull;
}

// Unlike findRecord this does not look at the erased flag, so the names of erased records can be
// among those returned.
std::vector<std::wstring> AcDbSymbolTable::recordNames() const
{
    std::vector<std::wstring> names;
    for (const AcDbObjectId& id : records_)
        if (const AcDbSymbolTableRecord* record = recordOf(id))
            names.push_back(record->name_);
    return names;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbObjectId& recordId, bool getErasedRecord) const
{
    assertReadEnabled();
    // A null name is handled as one that is not found, and ends in eKeyNotFound.
    recordId = name != nullptr ? findRecord(name, getErasedRecord) : AcDbObjectId::kNull;
    return recordId.isNull() ? Acad::eKeyNotFound : Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                         bool openErasedRecord) const
{
    record = nullptr;
    AcDbObjectId recordId;
    Acad::ErrorStatus status = getAt(name, recordId, openErasedRecord);
    if (status != Acad::eOk)
        return status;
    return acdbOpenObject(record, recordId, mode, openErasedRecord);
}

bool AcDbSymbolTable::has(const ACHAR* name) const
{
    AcDbObjectId recordId;
    return getAt(name, recordId) == Acad::eOk;
}

bool AcDbSymbolTable::has(AcDbObjectId recordId) const
{
    assertReadEnabled();
    return !recordId.isErased() && std::find(records_.begin(), records_.end(), recordId) != records_.end();
}

// The name goes by reference because add() and adoptClone() store it back into the record after
// success. Here it is only checked and comes out as it went in.
Acad::ErrorStatus AcDbSymbolTable::prepareNewName(const AcDbSymbolTableRecord* record, std::wstring& name) const
{
    return record->isValidName(name) ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record)
{
    AcDbObjectId recordId;
    return add(recordId, record);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record)
{
    recordId = AcDbObjectId::kNull;
    if (record == nullptr)
        return Acad::eNullObjectPointer;
    if (!record->isKindOf(recordClass()))
        return Acad::eWrongObjectType;
    // A record with an id is in a database already and has its place there; only a new one can be
    // added.
    if (!record->objectId().isNull())
        return Acad::eAlreadyInDb;
    AcDbDatabase* db = database();
    if (db == nullptr)
        return Acad::eNoDatabase;
    std::wstring name = record->name_;
    Acad::ErrorStatus status = prepareNewName(record, name);
    if (status != Acad::eOk)
        return status;
    // Erased records do not count: once a record named A is erased, a new A can be added and both
    // ids are listed.
    if (!findRecord(name, false).isNull())
        return Acad::eDuplicateRecord;

    // Passing false keeps the table's full state out of the undo history; the single append filed
    // below is enough to take the addition back.
    assertWriteEnabled(false);
    record->name_ = std::move(name);
    // The owner is in place when the database takes the record. If that fails it is cleared again,
    // so that the caller's record does not name a table that does not list it.
    record->setOwnerId(objectId());
    status = db->addAcDbObject(recordId, record);
    if (status != Acad::eOk) {
        record->setOwnerId(AcDbObjectId::kNull);
        return status;
    }
    makeRoom(records_);
    // This has to follow addAcDbObject, which fills in recordId.
    OwnedIdsUndo::fileAppend(this, desc(), recordId);
    records_.push_back(recordId);
    return Acad::eOk;
}

// The clone has its object id already, so it is only listed, without the type and duplicate checks
// of add(). If its name is refused it is listed all the same, under the name it came with.
void AcDbSymbolTable::adoptClone(AcDbSymbolTableRecord* clone)
{
    std::wstring name = clone->name_;
    if (prepareNewName(clone, name) == Acad::eOk)
        clone->name_ = std::move(name);
    // The table may be open only for read here while its writer, further up, clones into it.
    makeRoom(records_);
    if (isWriteEnabled()) {
        assertWriteEnabled(false);
        OwnedIdsUndo::fileAppend(this, desc(), clone->objectId());
    }
    records_.push_back(clone->objectId());
}

Acad::ErrorStatus AcDbSymbolTable::applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj)
{
    // Appends are filed under this class's descriptor, even for a derived table, so a record under
    // another class belongs to the base.
    if (classObj != desc())
        return AcDbObject::applyPartialUndo(undoFiler, classObj);
    return OwnedIdsUndo::apply(this, desc(), undoFiler, records_);
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const
{
    // The iterator is allocated here and is the caller's to delete. Read access is asserted inside
    // recordIds().
    iterator = new AcDbSymbolTableIterator(recordIds(), atBeginning, skipDeleted);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::Int16 version = 0;
    // The version stands ahead of the ids, as dwgOutFields writes it, and a failure here returns
    // before the list is touched.
    if ((status = readFiledVersion(filer, kTableVersion, version)) != Acad::eOk)
        return status;
    return readOwnedIds(filer, records_);
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeInt16(kTableVersion);
    writeOwnedIds(filer, records_);
    return filer->filerStatus();
}
