/*
 * Files what is written beside an undo walk and judges at the end whether it changed the drawing.
 * The file methods, add and partialFiler put records into records_, while stated_, written_ and
 * variables_ index them by object or variable. noteWalked must follow the walking of each record,
 * so that filed entries which the walk has overtaken are dropped or adjusted. leftAChange closes
 * the round: it compares what remains and empties the shared state for the next walk.
 */
#include "db/WritesBesideAWalk.h"

#include "db/AcDbObjectState.h"
#include "db/AcDbStub.h"
#include "db/DatabaseCore.h"
#include "db/PartialRecordBeingFiled.h"
#include "db/RoomToGrow.h"
#include "db/UndoGroupChanges.h"

#include <algorithm>
#include <new>

using Record = UndoHistory::Record;

WritesBesideAWalk::WritesBesideAWalk() : partial_(std::make_unique<PartialRecordBeingFiled>()) {}
WritesBesideAWalk::~WritesBesideAWalk() = default;

void WritesBesideAWalk::fileStateOf(const AcDbObject* object) noexcept
{
    // Copying the state and growing the list both allocate. The method is noexcept, so an escaping
    // bad_alloc would end the program; unknown_ records the failure instead.
    try {
        Record record;
        record.kind = Record::Kind::kObjectState;
        record.stub = AcDbObjectState::stub(object);
        record.ownerId = object->ownerId();
        record.erased = object->isErased();
        record.bytes = AcDbObjectState::fileState(object);
        keep(std::move(record));
    } catch (const std::bad_alloc&) {
        unknown_ = true;
    }
}

void WritesBesideAWalk::fileValueOf(DatabaseCore& core, HeaderVariables::Variable variable) noexcept
{
    try {
        keep(UndoHistory::valueRecord(core, variable));
    } catch (const std::bad_alloc&) {
        unknown_ = true;
    }
}

void WritesBesideAWalk::add(Record record) noexcept
{
    try {
        keep(std::move(record));
    } catch (const std::bad_alloc&) {
        unknown_ = true;
    }
}

AcDbDwgFiler* WritesBesideAWalk::partialFiler(AcDbStub* stub) noexcept
{
    try {
        // The container goes into written_ but not into stated_: a partial record does not hold
        // its whole state, so holdsStateOf stays false and a full state can still be filed later.
        written_.insert(stub);
        return partial_->start(records_, stub);
    } catch (const std::bad_alloc&) {
        unknown_ = true;
        return nullptr;
    }
}

void WritesBesideAWalk::keep(Record record)
{
    // The partial filer was started on records_, so a partial record still open is finished before
    // the vector grows. noteWalked and leftAChange do the same before they touch the records.
    partial_->finish();
    makeRoom(records_, 1);
    if (record.kind == Record::Kind::kHeaderVariable) {
        variables_.set(record.variable);
    } else {
        written_.insert(record.stub);
        if (record.kind == Record::Kind::kObjectState || record.kind == Record::Kind::kAppend)
            stated_.insert(record.stub);
    }
    records_.push_back(std::move(record));
}

void WritesBesideAWalk::noteWalked(const Record& walked)
{
    partial_->finish();
    if (walked.kind == Record::Kind::kHeaderVariable) {
        if (!variables_.test(walked.variable))
            return;
        // The walk has put its own value in place, so the value filed here no longer matters. With
        // the bit cleared, a later write of the variable can be filed afresh.
        variables_.reset(walked.variable);
        std::erase_if(records_, [&](const Record& record) {
            return record.kind == Record::Kind::kHeaderVariable && record.variable == walked.variable;
        });
        return;
    }
    if (written_.count(walked.stub) == 0)
        return;
    switch (walked.kind) {
    // A full state replaces everything written to the object before it, so its records go, and its
    // entries in both sets with them.
    case Record::Kind::kObjectState:
        forgetRecordsOf(walked.stub);
        break;
    case Record::Kind::kErase:
    case Record::Kind::kAppend:
    case Record::Kind::kReappend:
        // The flag is read from the object after the walk's step, not from the walked record. An
        // object filed as not erased and then erased by the walk is thus compared as erased.
        for (Record& record : records_)
            if (record.stub == walked.stub && record.kind == Record::Kind::kObjectState)
                record.erased = AcDbObjectId(walked.stub).isErased();
        break;
    case Record::Kind::kPartial:
        // Without a filed full state the container's records stay as they are, and unknown_ keeps
        // its value.
        unknown_ = unknown_ || stated_.count(walked.stub) > 0;
        break;
    case Record::Kind::kHeaderVariable:
        break;
    }
}

void WritesBesideAWalk::forgetRecordsOf(const AcDbStub* stub)
{
    std::erase_if(records_, [&](const Record& record) {
        return record.kind != Record::Kind::kHeaderVariable && record.stub == stub;
    });
    stated_.erase(stub);
    written_.erase(stub);
}

bool WritesBesideAWalk::leftAChange(DatabaseCore& core) noexcept
{
    partial_->finish();
    // With unknown_ set the comparison is skipped and the answer is true; with no records and
    // unknown_ false it is false. The clearing comes after, since the comparison reads the
    // records.
    const bool changed = unknown_ || (!records_.empty() && leavesAChange(records_, core, 0));
    records_.clear();
    stated_.clear();
    written_.clear();
    variables_.reset();
    unknown_ = false;
    return changed;
}
