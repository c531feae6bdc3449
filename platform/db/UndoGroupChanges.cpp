#include "db/UndoGroupChanges.h"

#include "db/AcDbObjectState.h"
#include "db/AcDbStub.h"
#include "db/DatabaseCore.h"
#include "db/MemoryFiler.h"

#include <algorithm>
#include <bitset>
#include <new>
#include <unordered_set>

namespace {

using Record = UndoHistory::Record;
using Stubs = std::unordered_set<const AcDbStub*>;

bool isErasedNow(AcDbStub* stub) { return AcDbObjectId(stub).isErased(); }

bool stateChanged(const Record& record, DatabaseCore& core, Adesk::UInt64 serial)
{
    AcDbObject* object = core.resident(record.stub);
    if (object == nullptr)
        return true;
    const bool erased = object->isErased();
    if (record.erased && erased)
        return false;
    if (record.erased != erased || object->ownerId() != record.ownerId)
        return true;
    if (serial != 0 && record.stub->undoSerial == serial && record.stub->filedStateStands)
        return false;
    const AcDbObjectState::Filing filing(object);
    return AcDbObjectState::fileState(object) != record.bytes;
}

bool headerChanged(const Record& record, DatabaseCore& core)
{
    MemoryFiler now(AcDb::kUndoFiler, core.database());
    HeaderVariables::writeValue(&now, HeaderVariables::type(record.variable), core.header().get(record.variable));
    return now.takeBytes() != record.bytes;
}

// The container's change concerns only an object made and dropped, which the container owns.
bool concernsOnlyADroppedEntry(const Record& record, const Stubs& dropped)
{
    if (record.entry == nullptr || dropped.count(record.entry) == 0)
        return false;
    const AcDbObject* entry = record.entry->object;
    return entry != nullptr && entry->ownerId() == AcDbObjectId(record.stub);
}

// What a record shows by itself: an object made that stayed, an object left other than its state
// filed, a header variable left changed (by the group's first record of it). Most changes show
// here, before anything is looked up.
bool recordsShowAChange(const std::vector<Record>& records, DatabaseCore& core, Adesk::UInt64 serial)
{
    std::bitset<HeaderVariables::kVariableCount> headerSeen;
    for (const Record& record : records) {
        switch (record.kind) {
        case Record::Kind::kAppend:
            if (!isErasedNow(record.stub))
                return true;
            break;
        case Record::Kind::kObjectState:
            if (stateChanged(record, core, serial))
                return true;
            break;
        case Record::Kind::kHeaderVariable:
            if (!headerSeen.test(record.variable)) {
                headerSeen.set(record.variable);
                if (headerChanged(record, core))
                    return true;
            }
            break;
        case Record::Kind::kReappend:
            return true;
        case Record::Kind::kErase:
        case Record::Kind::kPartial:
            break;
        }
    }
    return false;
}

// What the records show together: an erase or unerase of an object whose state the group did not
// file, by its first erase record, and a container's change of an entry other than one made and
// dropped.
bool recordsTogetherShowAChange(const std::vector<Record>& records)
{
    // Most groups that left no change hold states alone: nothing to look up then.
    const auto together = [](const Record& record) {
        return record.kind == Record::Kind::kPartial || record.kind == Record::Kind::kErase;
    };
    if (std::none_of(records.begin(), records.end(), together))
        return false;
    Stubs dropped;
    Stubs filed;
    for (const Record& record : records)
        if (record.kind == Record::Kind::kAppend)
            dropped.insert(record.stub);
        else if (record.kind == Record::Kind::kObjectState)
            filed.insert(record.stub);
    Stubs erasedOrUnerased;
    for (const Record& record : records) {
        if (record.kind == Record::Kind::kPartial && !concernsOnlyADroppedEntry(record, dropped))
            return true;
        if (record.kind == Record::Kind::kErase && dropped.count(record.stub) == 0 && filed.count(record.stub) == 0 &&
            erasedOrUnerased.insert(record.stub).second && isErasedNow(record.stub) == record.erased)
            return true;
    }
    return false;
}

} // namespace

bool leavesAChange(const std::vector<Record>& records, DatabaseCore& core, Adesk::UInt64 serial)
{
    try {
        return recordsShowAChange(records, core, serial) || recordsTogetherShowAChange(records);
    } catch (const std::bad_alloc&) {
        return true;
    }
}
