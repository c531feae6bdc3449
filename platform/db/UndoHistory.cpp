#include "db/UndoHistory.h"

#include "db/AcDbObjectState.h"
#include "db/AcDbStub.h"
#include "db/DatabaseCore.h"
#include "db/MemoryFiler.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace {

std::wstring describe(const AcDbStub* stub, const AcDbObject* object)
{
    std::wstring text = L"handle " + stub->handle.text();
    if (object != nullptr && object->isA() != nullptr)
        text += std::wstring(L" (") + object->isA()->name() + L")";
    return text;
}

} // namespace

UndoHistory::UndoHistory() = default;
UndoHistory::~UndoHistory() = default;

void UndoHistory::beginGroup()
{
    if (depth_++ == 0) {
        ++serial_;
        open_.clear();
        discardOpen_ = false;
        openIsMark_ = false;
        dropOpenWhenEmpty_ = false;
        historyCommand_ = false;
    }
}

void UndoHistory::endGroup()
{
    if (depth_ == 0 || --depth_ > 0)
        return;
    finishPartial();
    const bool dropEmpty = dropOpenWhenEmpty_ && open_.empty() && !openIsMark_;
    if (!discardOpen_ && !dropEmpty) {
        noteWhatTheGroupLeft(open_);
        groups_.push_back(Group{std::move(open_), openIsMark_});
    }
    open_ = {};
    discardOpen_ = false;
    dropOpenWhenEmpty_ = false;
    // As in a CAD host, REDO takes back only what the undo commands right before it took back.
    if (!historyCommand_)
        forgetRedo(groups_.empty() ? nullptr : &groups_.back());
    historyCommand_ = false;
    if (sequenceEndsWithOpen_) {
        sequenceEndsWithOpen_ = false;
        joinSequence();
    }
}

void UndoHistory::noteWhatTheGroupLeft(std::vector<Record>& records)
{
    for (Record& record : records)
        if (record.kind == Record::Kind::kObjectState || record.kind == Record::Kind::kAppend)
            record.leftErased = AcDbObjectId(record.stub).isErased();
}

void UndoHistory::forgetRedo(const Group* kept)
{
    std::vector<AcDbStub*> unreachable;
    for (const RedoStep& step : redo_)
        for (const Group& group : step)
            for (const Record& record : group.records)
                if (record.kind == Record::Kind::kReappend)
                    unreachable.push_back(record.stub);
    redo_.clear();
    redoStepSerial_ = 0;
    if (unreachable.empty())
        return;
    std::unordered_set<AcDbStub*> named;
    if (kept != nullptr)
        for (const Record& record : kept->records)
            named.insert(record.stub);
    for (AcDbStub* stub : unreachable)
        if (named.count(stub) == 0)
            stub->database->core().releaseErased(stub);
}

int UndoHistory::numGroups() const
{
    const size_t reachable = groups_.size() - std::min(groups_.size(), sequenceStart_.value_or(0));
    return static_cast<int>(reachable);
}

size_t UndoHistory::filedBytes() const
{
    size_t bytes = 0;
    for (const Group& group : groups_)
        for (const Record& record : group.records)
            bytes += record.bytes.size();
    return bytes;
}

void UndoHistory::beginSequence()
{
    if (sequenceStart_)
        joinSequence();
    sequenceEndsWithOpen_ = false;
    // The group open now, of the command that begins, is the sequence's first when something
    // happens in it; else it is no step to take back.
    dropOpenWhenEmpty_ = depth_ > 0;
    sequenceStart_ = groups_.size();
}

void UndoHistory::endSequence()
{
    if (!sequenceStart_)
        return;
    dropOpenWhenEmpty_ = depth_ > 0;
    if (depth_ > 0)
        sequenceEndsWithOpen_ = true;
    else
        joinSequence();
}

void UndoHistory::joinSequence()
{
    const size_t start = *sequenceStart_;
    sequenceStart_.reset();
    if (start >= groups_.size())
        return;
    Group& joined = groups_[start];
    joined.mark = false;
    for (size_t i = start + 1; i < groups_.size(); ++i)
        std::move(groups_[i].records.begin(), groups_[i].records.end(), std::back_inserter(joined.records));
    groups_.resize(start + 1);
}

void UndoHistory::add(Record record)
{
    if (!isRecording())
        return;
    finishPartial();
    open_.push_back(std::move(record));
}

AcDbDwgFiler* UndoHistory::partialFiler(AcDbStub* stub)
{
    if (undoing_)
        return inverseFiler(stub);
    if (!isRecording())
        return nullptr;
    finishPartial();
    // One filer serves every partial record: what is written when no record is open is dropped
    // at the next one, never written into freed memory.
    if (partial_ == nullptr)
        partial_ = std::make_unique<MemoryFiler>(AcDb::kUndoFiler, stub->database);
    partial_->takeBytes();
    partial_->resetFilerStatus();
    partialStub_ = stub;
    return partial_.get();
}

void UndoHistory::finishPartial()
{
    if (partialStub_ == nullptr)
        return;
    Record record;
    record.kind = Record::Kind::kPartial;
    record.stub = partialStub_;
    record.bytes = partial_->takeBytes();
    partialStub_ = nullptr;
    if (!record.bytes.empty())
        open_.push_back(std::move(record));
}

void UndoHistory::addMark()
{
    if (depth_ > 0)
        openIsMark_ = true;
    else
        groups_.push_back(Group{{}, true});
}

void UndoHistory::beginHistoryCommand()
{
    // The group open now is that of the undo or redo command itself: it must not become undoable.
    if (depth_ == 0)
        return;
    discardOpen_ = true;
    historyCommand_ = true;
}

Acad::ErrorStatus UndoHistory::undoLast(DatabaseCore& core, std::wstring& failedObject)
{
    failedObject.clear();
    if (undoing_)
        return Acad::eNotApplicable;
    beginHistoryCommand();
    if (numGroups() == 0)
        return Acad::eNotApplicable;
    finishPartial();
    Group group = std::move(groups_.back());
    groups_.pop_back();
    Group inverse;
    inverse.mark = group.mark;
    const Acad::ErrorStatus result = walkBack(core, group, inverse, failedObject);
    // What was not walked back whole, or cannot be walked forward whole, cannot be redone.
    if (result != Acad::eOk || !inverse.complete) {
        forgetRedo();
        return result;
    }
    const bool sameCommand = depth_ > 0 && redoStepSerial_ == serial_ && !redo_.empty();
    if (!sameCommand)
        redo_.emplace_back();
    redoStepSerial_ = depth_ > 0 ? serial_ : 0;
    redo_.back().push_back(std::move(inverse));
    return result;
}

Acad::ErrorStatus UndoHistory::takeBackOpen(DatabaseCore& core, std::wstring& failedObject)
{
    failedObject.clear();
    if (!isRecording())
        return Acad::eNotApplicable;
    finishPartial();
    const Group group{std::move(open_), openIsMark_};
    open_ = {};
    dropOpenWhenEmpty_ = true;
    Group inverse;
    const Acad::ErrorStatus result = walkBack(core, group, inverse, failedObject);
    // What the command appended is let go as a forgotten redo lets it go.
    redo_.push_back(RedoStep{std::move(inverse)});
    forgetRedo();
    return result;
}

Acad::ErrorStatus UndoHistory::redoLast(DatabaseCore& core, std::wstring& failedObject)
{
    failedObject.clear();
    if (undoing_)
        return Acad::eNotApplicable;
    beginHistoryCommand();
    if (redo_.empty())
        return Acad::eNotApplicable;
    finishPartial();
    RedoStep step = std::move(redo_.back());
    redo_.pop_back();
    redoStepSerial_ = 0;
    Acad::ErrorStatus result = Acad::eOk;
    // The group taken back last is the oldest: it goes forward first.
    for (auto group = step.rbegin(); group != step.rend(); ++group) {
        Group inverse;
        inverse.mark = group->mark;
        std::wstring failed;
        const Acad::ErrorStatus status = walkBack(core, *group, inverse, failed);
        if (status != Acad::eOk && result == Acad::eOk) {
            result = status;
            failedObject = failed;
        }
        groups_.push_back(std::move(inverse));
    }
    return result;
}

Acad::ErrorStatus UndoHistory::walkBack(DatabaseCore& core, const Group& group, Group& inverse,
                                        std::wstring& failedObject)
{
    undoing_ = true;
    inverse_ = &inverse;
    Acad::ErrorStatus result = Acad::eOk;
    for (auto record = group.records.rbegin(); record != group.records.rend(); ++record) {
        const Acad::ErrorStatus status = undoRecord(core, *record, inverse);
        if (status != Acad::eOk && result == Acad::eOk) {
            result = status;
            failedObject = describe(record->stub, record->stub ? core.resident(record->stub) : nullptr);
        }
    }
    inverse_ = nullptr;
    undoing_ = false;
    return result;
}

AcDbDwgFiler* UndoHistory::inverseFiler(AcDbStub* stub)
{
    if (inverse_ == nullptr || stub != inverseStub_)
        return nullptr;
    finishInverse();
    if (inverseFiler_ == nullptr)
        inverseFiler_ = std::make_unique<MemoryFiler>(AcDb::kUndoFiler, stub->database);
    inverseFiler_->takeBytes();
    inverseFiler_->resetFilerStatus();
    inverseOpen_ = true;
    return inverseFiler_.get();
}

void UndoHistory::finishInverse()
{
    if (!inverseOpen_)
        return;
    inverseOpen_ = false;
    Record record;
    record.kind = Record::Kind::kPartial;
    record.stub = inverseStub_;
    record.bytes = inverseFiler_->takeBytes();
    if (record.bytes.empty())
        return;
    inverse_->records.push_back(std::move(record));
    inverseFiled_ = true;
}

Acad::ErrorStatus UndoHistory::undoRecord(DatabaseCore& core, const Record& record, Group& inverse)
{
    if (record.kind == Record::Kind::kHeaderVariable) {
        MemoryFiler current(AcDb::kUndoFiler, core.database());
        HeaderVariables::writeValue(&current, HeaderVariables::type(record.variable),
                                    core.header().get(record.variable));
        Record forward;
        forward.kind = Record::Kind::kHeaderVariable;
        forward.variable = record.variable;
        forward.bytes = current.takeBytes();
        inverse.records.push_back(std::move(forward));
        MemoryFiler filer(AcDb::kUndoFiler, core.database());
        filer.startReading(record.bytes.data(), record.bytes.size());
        HeaderVariables::Value value;
        HeaderVariables::readValue(&filer, HeaderVariables::type(record.variable), value);
        core.setHeaderVariable(record.variable, value);
        return filer.filerStatus();
    }
    AcDbObject* object = core.resident(record.stub);
    if (object == nullptr)
        return Acad::ePermanentlyErased;
    AcDbObjectState::UndoAccess access = AcDbObjectState::UndoAccess::kOwn;
    Acad::ErrorStatus status = AcDbObjectState::beginUndoWrite(object, access);
    if (status != Acad::eOk)
        return status;
    status = undoObjectRecord(object, record, inverse);
    AcDbObjectState::endUndoWrite(object, access);
    return status;
}

Acad::ErrorStatus UndoHistory::undoObjectRecord(AcDbObject* object, const Record& record, Group& inverse)
{
    Record forward;
    forward.stub = record.stub;
    switch (record.kind) {
    case Record::Kind::kAppend:
        // An object its own group erased again files no erase (it was new): appended again, it
        // stays erased as the group left it.
        forward.leftErased = record.leftErased;
        if (!object->isErased())
            object->erase(true);
        AcDbObjectState::notifyUnAppended(object);
        forward.kind = Record::Kind::kReappend;
        inverse.records.push_back(std::move(forward));
        return Acad::eOk;
    case Record::Kind::kReappend:
        if (object->isErased() != record.leftErased)
            object->erase(record.leftErased);
        AcDbObjectState::notifyReAppended(object);
        forward.kind = Record::Kind::kAppend;
        forward.leftErased = record.leftErased;
        inverse.records.push_back(std::move(forward));
        return Acad::eOk;
    case Record::Kind::kErase: {
        const Acad::ErrorStatus status = object->erase(!record.erased);
        if (status == Acad::eOk) {
            forward.kind = Record::Kind::kErase;
            forward.erased = !record.erased;
            inverse.records.push_back(std::move(forward));
        }
        return status;
    }
    case Record::Kind::kPartial: {
        MemoryFiler filer(AcDb::kUndoFiler, object->database());
        filer.startReading(record.bytes.data(), record.bytes.size());
        void* address = nullptr;
        filer.readAddress(&address);
        object->assertWriteEnabled(false, true);
        inverseStub_ = record.stub;
        inverseFiled_ = false;
        const Acad::ErrorStatus status = object->applyPartialUndo(&filer, static_cast<AcRxClass*>(address));
        finishInverse();
        inverseStub_ = nullptr;
        if (!inverseFiled_)
            inverse.complete = false;
        return status != Acad::eOk ? status : filer.filerStatus();
    }
    case Record::Kind::kObjectState:
    case Record::Kind::kHeaderVariable:
        break;
    }
    forward.kind = Record::Kind::kObjectState;
    forward.bytes = AcDbObjectState::fileState(object);
    forward.ownerId = object->ownerId();
    forward.erased = record.leftErased;
    forward.leftErased = record.erased;
    inverse.records.push_back(std::move(forward));
    AcDbObjectState::restoreState(object, record.bytes);
    object->setOwnerId(record.ownerId);
    object->assertWriteEnabled(false, true);
    if (object->isErased() != record.erased)
        object->erase(record.erased);
    AcDbObjectState::notifyModifyUndone(object);
    return Acad::eOk;
}
