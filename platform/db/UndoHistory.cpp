#include "db/UndoHistory.h"

#include "db/AcDbObjectState.h"
#include "db/AcDbStub.h"
#include "db/DatabaseCore.h"

void UndoHistory::beginGroup()
{
    if (depth_++ == 0) {
        ++serial_;
        open_.clear();
        discardOpen_ = false;
    }
}

void UndoHistory::endGroup()
{
    if (depth_ == 0 || --depth_ > 0)
        return;
    if (!discardOpen_)
        groups_.push_back(std::move(open_));
    open_.clear();
    discardOpen_ = false;
}

void UndoHistory::add(Record record)
{
    if (isRecording())
        open_.push_back(std::move(record));
}

void UndoHistory::disable(bool disable)
{
    if (disable)
        ++disabled_;
    else if (disabled_ > 0)
        --disabled_;
}

Acad::ErrorStatus UndoHistory::undoLast(DatabaseCore& core)
{
    if (groups_.empty() || undoing_)
        return Acad::eNotApplicable;
    std::vector<Record> group = std::move(groups_.back());
    groups_.pop_back();
    // The group open now is that of the undo command itself: it must not become undoable.
    if (depth_ > 0)
        discardOpen_ = true;
    undoing_ = true;
    for (auto record = group.rbegin(); record != group.rend(); ++record)
        undoRecord(core, *record);
    undoing_ = false;
    return Acad::eOk;
}

void UndoHistory::undoRecord(DatabaseCore& core, const Record& record)
{
    if (record.kind == Record::Kind::kHeaderVariable) {
        core.setHeaderVariable(record.variable, record.value);
        return;
    }
    AcDbObject* object = core.resident(record.stub);
    if (object == nullptr || AcDbObjectState::open(object, AcDb::kForWrite, true) != Acad::eOk)
        return;
    if (record.kind == Record::Kind::kAppend) {
        if (!object->isErased())
            object->erase(true);
        AcDbObjectState::notifyUnAppended(object);
    } else {
        AcDbObjectState::restoreState(object, record.state);
        object->setOwnerId(record.ownerId);
        object->assertWriteEnabled(false, true);
        if (object->isErased() != record.erased)
            object->erase(record.erased);
        AcDbObjectState::notifyModifyUndone(object);
    }
    object->close();
}
