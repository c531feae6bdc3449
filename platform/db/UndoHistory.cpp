#include "db/UndoHistory.h"

#include "db/AcDbObjectState.h"
#include "db/AcDbStub.h"
#include "db/DatabaseCore.h"
#include "db/MemoryFiler.h"
#include "db/PartialRecordBeingFiled.h"
#include "db/RoomToGrow.h"
#include "db/UndoGroupChanges.h"
#include "db/WritesBesideAWalk.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <iterator>
#include <new>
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

// Notes what the record being walked changes itself, so that what others change beside it is
// filed beside the walk.
class UndoHistory::WalkedRecord {
public:
    WalkedRecord(UndoHistory& history, const Record& record) : history_(history)
    {
        const bool header = record.kind == Record::Kind::kHeaderVariable;
        history_.walkedObject_ = header ? nullptr : record.stub;
        history_.walkedVariable_ = header ? record.variable : HeaderVariables::kVariableCount;
    }
    ~WalkedRecord()
    {
        history_.walkedObject_ = nullptr;
        history_.walkedVariable_ = HeaderVariables::kVariableCount;
    }
    WalkedRecord(const WalkedRecord&) = delete;
    WalkedRecord& operator=(const WalkedRecord&) = delete;

private:
    UndoHistory& history_;
};

// Marks the history as undoing while a group is walked, and sets it back on every way out.
class UndoHistory::Walking {
public:
    Walking(UndoHistory& history, Group* inverse) : history_(history)
    {
        history_.undoing_ = true;
        history_.inverse_ = inverse;
    }
    ~Walking()
    {
        history_.inversePartial_->drop();
        history_.inverse_ = nullptr;
        history_.inverseStub_ = nullptr;
        history_.undoing_ = false;
    }
    Walking(const Walking&) = delete;
    Walking& operator=(const Walking&) = delete;

private:
    UndoHistory& history_;
};

// The walks of one undo, redo or take-back, with those that give back what it took when it ran
// short: what others wrote beside them is judged once the outermost is over, against what the
// walks alone would have left, and counted as a change no group holds when it differs.
class UndoHistory::JudgedWalks {
public:
    JudgedWalks(UndoHistory& history, DatabaseCore& core) : history_(history), core_(core) { ++history_.judgedWalks_; }
    ~JudgedWalks()
    {
        if (--history_.judgedWalks_ == 0 && history_.beside_->leftAChange(core_))
            ++history_.unheld_;
    }
    JudgedWalks(const JudgedWalks&) = delete;
    JudgedWalks& operator=(const JudgedWalks&) = delete;

private:
    UndoHistory& history_;
    DatabaseCore& core_;
};

UndoHistory::UndoHistory()
    : partial_(std::make_unique<PartialRecordBeingFiled>()),
      inversePartial_(std::make_unique<PartialRecordBeingFiled>()), beside_(std::make_unique<WritesBesideAWalk>())
{
}
UndoHistory::~UndoHistory() = default;

void UndoHistory::beginGroup()
{
    // The room the group closes into is taken before anything is recorded in it.
    if (depth_ == 0)
        makeRoom(groups_, 1);
    if (depth_++ == 0) {
        ++serial_;
        open_.clear();
        discardOpen_ = false;
        openIsMark_ = false;
        dropOpenWhenEmpty_ = false;
        historyCommand_ = false;
        groupsRedoneInOpen_ = 0;
        takenBack_ = false;
    }
}

void UndoHistory::endGroup(DatabaseCore& core)
{
    if (depth_ == 0 || --depth_ > 0)
        return;
    finishPartial();
    const bool dropEmpty = dropOpenWhenEmpty_ && open_.empty() && !openIsMark_;
    // A group walked back whole leaves nothing to undo, not even a mark: U goes past it.
    if (!discardOpen_ && !dropEmpty && !takenBack_) {
        noteWhatTheGroupLeft(open_);
        const Adesk::UInt64 step = leavesAChange(open_, core, serial_) ? serial_ : lastStep();
        groups_.push_back(Group{std::move(open_), openIsMark_, true, step});
    } else if (discardOpen_ && leavesAChange(open_, core, serial_)) {
        // What an undo or redo command changed beside its walk is kept in no group.
        ++unheld_;
    }
    open_ = {};
    discardOpen_ = false;
    dropOpenWhenEmpty_ = false;
    // As in a CAD host, REDO takes back only what the undo commands right before it took back; a
    // command walked back whole (it ran out of memory) is as if it never ran.
    if (!historyCommand_ && !takenBack_)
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
    std::vector<RedoStep> forgotten;
    forgotten.swap(redo_);
    redoStepSerial_ = 0;
    // Most commands end with nothing to redo: the kept group is not looked through then.
    if (forgotten.empty())
        return;
    try {
        std::unordered_set<AcDbStub*> named;
        if (kept != nullptr)
            for (const Record& record : kept->records)
                named.insert(record.stub);
        for (const RedoStep& step : forgotten)
            for (const Group& group : step)
                for (const Record& record : group.records)
                    if (record.kind == Record::Kind::kReappend && named.count(record.stub) == 0)
                        record.stub->database->core().releaseErased(record.stub);
    } catch (const std::bad_alloc&) {
        // Letting them go only gives memory back: short of it, they stay erased.
    }
}

UndoHistory::Standing UndoHistory::standing() const
{
    return Standing{lastStep(), unheld_};
}

bool UndoHistory::openGroupChanged(DatabaseCore& core)
{
    if (depth_ == 0)
        return false;
    finishPartial();
    return leavesAChange(open_, core, serial_);
}

void UndoHistory::noteObjectChange()
{
    if (!undoing_ && !isRecording())
        ++unheld_;
}

void UndoHistory::noteHeaderChange(DatabaseCore& core, HeaderVariables::Variable variable)
{
    if (isRecording())
        add(valueRecord(core, variable));
    else if (!undoing_)
        ++unheld_;
    else if (variable != walkedVariable_ && !beside_->holdsValueOf(variable))
        beside_->fileValueOf(core, variable);
}

UndoHistory::Record UndoHistory::valueRecord(DatabaseCore& core, HeaderVariables::Variable variable)
{
    MemoryFiler filer(AcDb::kUndoFiler, core.database());
    HeaderVariables::writeValue(&filer, HeaderVariables::type(variable), core.header().get(variable));
    Record record;
    record.kind = Record::Kind::kHeaderVariable;
    record.variable = variable;
    record.bytes = filer.takeBytes();
    return record;
}

bool UndoHistory::needsRecordOf(const AcDbStub* stub) const
{
    if (isRecording())
        return stub->undoSerial != serial_;
    return isBesideTheWalk(stub) && !beside_->holdsStateOf(stub);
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
    const Adesk::UInt64 step = groups_.back().step;
    size_t records = 0;
    for (size_t i = start; i < groups_.size(); ++i)
        records += groups_[i].records.size();
    try {
        joined.records.reserve(records);
    } catch (const std::bad_alloc&) {
        // Short of memory, the commands stay steps of their own.
        return;
    }
    joined.mark = false;
    joined.step = step;
    for (size_t i = start + 1; i < groups_.size(); ++i)
        std::move(groups_[i].records.begin(), groups_[i].records.end(), std::back_inserter(joined.records));
    groups_.erase(groups_.begin() + static_cast<std::ptrdiff_t>(start) + 1, groups_.end());
}

void UndoHistory::add(Record record)
{
    if (isRecording()) {
        makeRoomForRecord();
        AcDbStub* stub = record.stub;
        const Record::Kind kind = record.kind;
        open_.push_back(std::move(record));
        if (kind == Record::Kind::kObjectState || kind == Record::Kind::kAppend)
            stub->undoSerial = serial_;
        if (kind == Record::Kind::kObjectState)
            stub->filedStateStands = true;
    } else if (undoing_ && record.kind != Record::Kind::kHeaderVariable && isBesideTheWalk(record.stub)) {
        beside_->add(std::move(record));
    }
}

void UndoHistory::fileStateBesideTheWalk(const AcDbObject* object)
{
    beside_->fileStateOf(object);
}

void UndoHistory::makeRoomForRecord()
{
    if (!isRecording())
        return;
    finishPartial();
    makeRoom(open_, 1);
}

AcDbDwgFiler* UndoHistory::partialFiler(AcDbStub* stub)
{
    if (undoing_) {
        if (stub == inverseStub_)
            return inverseFiler(stub);
        return needsRecordOf(stub) ? beside_->partialFiler(stub) : nullptr;
    }
    if (!isRecording())
        return nullptr;
    return partial_->start(open_, stub);
}

void UndoHistory::finishPartial()
{
    partial_->finish();
}

void UndoHistory::addMark()
{
    if (depth_ > 0)
        openIsMark_ = true;
    else
        groups_.push_back(Group{{}, true, true, lastStep()});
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
    const JudgedWalks judged(*this, core);
    const Group& group = groups_.back();
    Group inverse;
    inverse.mark = group.mark;
    inverse.step = group.step;
    // What the walk files and the redo step it makes take their room before anything changes.
    makeRoom(inverse.records, group.records.size());
    const bool sameCommand = depth_ > 0 && redoStepSerial_ == serial_ && !redo_.empty();
    RedoStep newStep;
    if (sameCommand) {
        makeRoom(redo_.back(), 1);
    } else {
        makeRoom(redo_, 1);
        newStep.reserve(1);
    }
    const Acad::ErrorStatus result = walkBackWhole(core, group, inverse, failedObject);
    groups_.pop_back();
    // What stayed of the group is a change no step holds.
    if (result != Acad::eOk)
        ++unheld_;
    // What was not walked back whole, or cannot be walked forward whole, cannot be redone.
    if (result != Acad::eOk || !inverse.complete) {
        forgetRedo();
        return result;
    }
    if (!sameCommand)
        redo_.push_back(std::move(newStep));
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
    const JudgedWalks judged(*this, core);
    const Group group{std::move(open_), openIsMark_};
    open_ = {};
    Acad::ErrorStatus result = walkBack(core, group, nullptr, failedObject);
    takenBack_ = true;
    if (historyCommand_) {
        std::wstring failed;
        const Acad::ErrorStatus given = giveBackHistoryCommand(core, failed);
        if (given != Acad::eOk && result == Acad::eOk) {
            result = given;
            failedObject.swap(failed);
        }
        if (unrestored_ != Acad::eOk && result == Acad::eOk) {
            result = unrestored_;
            failedObject.swap(unrestoredObject_);
        }
        unrestored_ = Acad::eOk;
        unrestoredObject_.clear();
    } else {
        releaseAppended(core, group);
    }
    // What stayed of the command is a change that no step holds.
    if (result != Acad::eOk)
        ++unheld_;
    return result;
}

Acad::ErrorStatus UndoHistory::takeBackLast(DatabaseCore& core, std::wstring& failedObject)
{
    failedObject.clear();
    if (undoing_ || numGroups() == 0)
        return Acad::eNotApplicable;
    finishPartial();
    const JudgedWalks judged(*this, core);
    const Acad::ErrorStatus result = walkBack(core, groups_.back(), nullptr, failedObject);
    releaseAppended(core, groups_.back());
    groups_.pop_back();
    forgetRedo();
    // What stayed of the group is a change that no step holds.
    if (result != Acad::eOk)
        ++unheld_;
    return result;
}

Acad::ErrorStatus UndoHistory::giveBackHistoryCommand(DatabaseCore& core, std::wstring& failedObject)
{
    Acad::ErrorStatus result = Acad::eOk;
    try {
        if (groupsRedoneInOpen_ > 0) {
            // A REDO undone again, the commands it brought back last first: they make its step anew.
            for (; groupsRedoneInOpen_ > 0; --groupsRedoneInOpen_) {
                std::wstring failed;
                const Acad::ErrorStatus status = undoLast(core, failed);
                if (status != Acad::eOk && result == Acad::eOk) {
                    result = status;
                    failedObject.swap(failed);
                }
            }
        } else if (redoStepSerial_ == serial_ && !redo_.empty()) {
            // The commands an UNDO took back, brought back.
            result = redoStep(core, failedObject);
        }
    } catch (const std::bad_alloc&) {
        // The walk that ran short gave back its own part; what came before it stays.
        if (unrestored_ == Acad::eOk)
            unrestored_ = Acad::eOutOfMemory;
    }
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
    const JudgedWalks judged(*this, core);
    return redoStep(core, failedObject);
}

Acad::ErrorStatus UndoHistory::redoStep(DatabaseCore& core, std::wstring& failedObject)
{
    const RedoStep& step = redo_.back();
    // Room for the groups it brings back, and for the group of the next command to close into.
    makeRoom(groups_, step.size() + 1);
    const size_t groupsBefore = groups_.size();
    Acad::ErrorStatus result = Acad::eOk;
    try {
        // The group taken back last is the oldest: it goes forward first.
        for (auto group = step.rbegin(); group != step.rend(); ++group) {
            Group inverse;
            inverse.mark = group->mark;
            inverse.step = group->step;
            makeRoom(inverse.records, group->records.size());
            std::wstring failed;
            const Acad::ErrorStatus status = walkBackWhole(core, *group, inverse, failed);
            if (status != Acad::eOk && result == Acad::eOk) {
                result = status;
                failedObject = failed;
            }
            groups_.push_back(std::move(inverse));
        }
    } catch (const std::bad_alloc&) {
        // The groups brought forward go back, the last first; the step stays to be redone.
        while (groups_.size() > groupsBefore) {
            restore(core, groups_.back());
            groups_.pop_back();
        }
        throw;
    }
    if (depth_ > 0)
        groupsRedoneInOpen_ += static_cast<int>(step.size());
    redo_.pop_back();
    redoStepSerial_ = 0;
    if (result != Acad::eOk)
        ++unheld_;
    return result;
}

Acad::ErrorStatus UndoHistory::walkBackWhole(DatabaseCore& core, const Group& group, Group& inverse,
                                             std::wstring& failedObject)
{
    try {
        return walkBack(core, group, &inverse, failedObject);
    } catch (const std::bad_alloc&) {
        restore(core, inverse);
        throw;
    }
}

void UndoHistory::restore(DatabaseCore& core, const Group& group)
{
    std::wstring failed;
    const Acad::ErrorStatus status = walkBack(core, group, nullptr, failed);
    if (status != Acad::eOk && unrestored_ == Acad::eOk) {
        unrestored_ = status;
        unrestoredObject_.swap(failed);
    }
}

void UndoHistory::releaseAppended(DatabaseCore& core, const Group& group)
{
    for (const Record& record : group.records)
        if (record.kind == Record::Kind::kAppend)
            core.releaseErased(record.stub);
}

Acad::ErrorStatus UndoHistory::walkBack(DatabaseCore& core, const Group& group, Group* inverse,
                                        std::wstring& failedObject)
{
    const Walking walking(*this, inverse);
    Acad::ErrorStatus result = Acad::eOk;
    for (auto record = group.records.rbegin(); record != group.records.rend(); ++record) {
        Acad::ErrorStatus status = Acad::eOk;
        if (inverse != nullptr) {
            status = undoRecord(core, *record, inverse);
        } else {
            try {
                status = undoRecord(core, *record, nullptr);
            } catch (const std::bad_alloc&) {
                status = Acad::eOutOfMemory;
            }
        }
        if (status == Acad::eOk)
            beside_->noteWalked(*record);
        if (status == Acad::eOk || result != Acad::eOk)
            continue;
        result = status;
        try {
            failedObject = describe(record->stub, record->stub ? core.resident(record->stub) : nullptr);
        } catch (const std::bad_alloc&) {
            // The object stays unnamed; the status still says that it stayed.
        }
    }
    return result;
}

AcDbDwgFiler* UndoHistory::inverseFiler(AcDbStub* stub)
{
    if (inverse_ == nullptr)
        return nullptr;
    finishInverse();
    return inversePartial_->start(inverse_->records, stub);
}

void UndoHistory::finishInverse()
{
    if (inversePartial_->finish())
        inverseFiled_ = true;
}

namespace {

// Files the record that walks a change forward before the change is made; none without an inverse.
void fileForward(std::vector<UndoHistory::Record>* forward, UndoHistory::Record record)
{
    if (forward == nullptr)
        return;
    makeRoom(*forward, 1);
    forward->push_back(std::move(record));
}

} // namespace

Acad::ErrorStatus UndoHistory::undoRecord(DatabaseCore& core, const Record& record, Group* inverse)
{
    const WalkedRecord walked(*this, record);
    if (record.kind == Record::Kind::kHeaderVariable) {
        if (inverse != nullptr)
            fileForward(&inverse->records, valueRecord(core, record.variable));
        MemoryFiler filer(AcDb::kUndoFiler, core.database());
        filer.startReading(record.bytes.data(), record.bytes.size());
        HeaderVariables::Value value;
        HeaderVariables::readValue(&filer, HeaderVariables::type(record.variable), value);
        core.setHeaderVariable(record.variable, value);
        return filer.filerStatus();
    }
    AcDbObject* object = core.resident(record.stub);
    if (object == nullptr)
        // An append that ran short before it linked its object in made nothing to take back.
        return record.kind == Record::Kind::kAppend ? Acad::eOk : Acad::ePermanentlyErased;
    AcDbObjectState::UndoAccess access = AcDbObjectState::UndoAccess::kOwn;
    Acad::ErrorStatus status = AcDbObjectState::beginUndoWrite(object, access);
    if (status != Acad::eOk)
        return status;
    // The opening ends on a shortage too; ending it notifies, which may run short in turn.
    try {
        status = undoObjectRecord(object, record, inverse);
    } catch (const std::bad_alloc&) {
        AcDbObjectState::endUndoWrite(object, access);
        throw;
    }
    AcDbObjectState::endUndoWrite(object, access);
    return status;
}

Acad::ErrorStatus UndoHistory::undoObjectRecord(AcDbObject* object, const Record& record, Group* inverse)
{
    std::vector<Record>* forward = inverse != nullptr ? &inverse->records : nullptr;
    Record forwardRecord;
    forwardRecord.stub = record.stub;
    switch (record.kind) {
    case Record::Kind::kAppend:
        // An object its own group erased again files no erase (it was new): appended again, it
        // stays erased as the group left it.
        forwardRecord.kind = Record::Kind::kReappend;
        forwardRecord.leftErased = record.leftErased;
        fileForward(forward, std::move(forwardRecord));
        if (!object->isErased())
            object->erase(true);
        AcDbObjectState::notifyUnAppended(object);
        return Acad::eOk;
    case Record::Kind::kReappend:
        forwardRecord.kind = Record::Kind::kAppend;
        forwardRecord.leftErased = record.leftErased;
        fileForward(forward, std::move(forwardRecord));
        if (object->isErased() != record.leftErased)
            object->erase(record.leftErased);
        AcDbObjectState::notifyReAppended(object);
        return Acad::eOk;
    case Record::Kind::kErase: {
        forwardRecord.kind = Record::Kind::kErase;
        forwardRecord.erased = !record.erased;
        fileForward(forward, std::move(forwardRecord));
        const Acad::ErrorStatus status = object->erase(!record.erased);
        // An erase the object refused has nothing to walk forward.
        if (status != Acad::eOk && forward != nullptr)
            forward->pop_back();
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
        if (!inverseFiled_ && inverse != nullptr)
            inverse->complete = false;
        return status != Acad::eOk ? status : filer.filerStatus();
    }
    case Record::Kind::kObjectState:
    case Record::Kind::kHeaderVariable:
        break;
    }
    forwardRecord.kind = Record::Kind::kObjectState;
    forwardRecord.ownerId = object->ownerId();
    forwardRecord.erased = record.leftErased;
    forwardRecord.leftErased = record.erased;
    if (forward != nullptr)
        forwardRecord.bytes = AcDbObjectState::fileState(object);
    fileForward(forward, std::move(forwardRecord));
    AcDbObjectState::restoreState(object, record.bytes);
    object->setOwnerId(record.ownerId);
    object->assertWriteEnabled(false, true);
    if (object->isErased() != record.erased)
        object->erase(record.erased);
    AcDbObjectState::notifyModifyUndone(object);
    return Acad::eOk;
}
