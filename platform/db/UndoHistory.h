#pragma once
#include "db/AcDbObjectId.h"
#include "db/HeaderVariables.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AcDbDwgFiler;
class AcDbObject;
class AcDbStub;
class DatabaseCore;
class PartialRecordBeingFiled;
class WritesBesideAWalk;

// The undo groups of a database. Each closed group lists what happened in it, oldest first: the
// state of an object before its first change in the group, what a container filed of an append
// or a removal (partial undo), an erase, an append, a header variable's old value. Undoing a
// group walks it backwards. A record costs what its change costs: a container that gains an entry
// files the entry, not itself, and a group in which nothing happened holds no records.
//
// Walking a group back files what walks it forward again: the state an object had before it was
// restored (erased as the group left it), the opposite erase flag, the append of an object whose
// append was taken back, a header variable's value, and, for a partial record, what the container
// files into undoFiler() while it applies it (each container that files partial records files the
// record of the opposite change then). What one undo command took back is one redo step; REDO
// walks it back in turn and makes its groups undoable again. Any other command that ends forgets
// the redo steps, and with them the objects whose append they would have brought back: those are
// let go, so that what a taken-back command made costs memory only while REDO can still bring it
// back.
//
// What others write while a group is walked (a reactor keeping one object in step with another the
// walk restores) is filed beside the walk as a group files a command's changes, and judged as the
// undo, redo or take-back ends: it is a change no group holds only when it left an object other than
// the walk alone would have.
//
// Running out of memory never costs a change its record: the room a record takes in its group is
// made before the change it records, and a walk makes the room for what it files before its first
// step. An undo or redo that runs short on its way walks forward again what it took back, so that
// the drawing and the history stay as they were before it.
class UndoHistory {
public:
    struct Record {
        // kReappend: an append that undoing took back; walking it back appends the object again.
        enum class Kind : Adesk::UInt8 { kObjectState, kPartial, kErase, kAppend, kReappend, kHeaderVariable };
        Kind kind = Kind::kObjectState;
        // kObjectState: erased before the group; kErase: the erase flag that was set.
        bool erased = false;
        // kObjectState, kAppend, kReappend: erased as the record's group left it, noted when the
        // group closes and handed on to the record that walks it forward again. Never what a walk
        // meets: taking back an owner's append, or redoing its erase, takes what it owns along
        // before their own records are met.
        bool leftErased = false;
        HeaderVariables::Variable variable = HeaderVariables::kVariableCount;
        AcDbStub* stub = nullptr;
        // kPartial: the one object the container named in it (the entry it gained or lost); null
        // when it named none or several.
        AcDbStub* entry = nullptr;
        AcDbObjectId ownerId;
        // The object's state, a partial record, or a header variable's old value, as filed.
        std::vector<Adesk::UInt8> bytes;
    };

    // Where the drawing stands as the history knows it: the last closed group that changed it,
    // among those undoing can take back (0 for none), and how many of its changes no group holds.
    // Two equal standings are the same drawing, as a save would write it, whatever was done and
    // taken back between them: a group that left nothing behind (what it wrote written back the
    // same, what it made dropped again) moves no step, U and REDO move back and forth through the
    // steps, and a change recorded in no kept group (with recording off, outside any group, in an
    // undo command's own group, written beside a walk other than the walk alone would have left
    // it, or a walk that could not take its group back whole) is counted.
    struct Standing {
        Adesk::UInt64 step = 0;
        Adesk::UInt64 unheld = 0;
        friend bool operator==(const Standing&, const Standing&) = default;
    };

    UndoHistory();
    ~UndoHistory();

    void beginGroup();
    void endGroup(DatabaseCore& core);
    bool isGroupOpen() const { return depth_ > 0; }
    // The groups that undoing can reach: while a sequence is open, those since its start.
    int numGroups() const;
    // Inside a group that was not walked back, switched on, not undoing.
    bool isRecording() const { return depth_ > 0 && !disabled_ && !undoing_ && !takenBack_; }
    // Whether a change of the object made now needs a record: in the group that records, where its
    // state is filed once a group, or beside the walk under way, once a walk.
    bool needsRecordOf(const AcDbStub* stub) const;
    // The switch of recording, as modules turn it (on until switched off).
    bool isSwitchedOn() const { return !disabled_; }
    void disable(bool disable) { disabled_ = disable; }
    // Identifies the open group, so that an object files its state once per group.
    Adesk::UInt64 serial() const { return serial_; }
    // Files a record into the group that records (an object's state or append marks the object as
    // filed in it), or beside the walk under way, where a shortage only makes the walk a change.
    void add(Record record);
    // The state of an object about to change beside the walk under way.
    void fileStateBesideTheWalk(const AcDbObject* object);
    // The filer a partial-undo record of the object goes into; it ends at the next record. While
    // a record of that object is walked back, the filer of the record that walks it forward;
    // beside a walk, the filer of the record that judges the walk.
    AcDbDwgFiler* partialFiler(AcDbStub* stub);
    bool isUndoing() const { return undoing_; }
    Standing standing() const;
    // Whether the group open now has so far left the drawing other than it found it (a save or a
    // question inside a command that changed it): no standing holds that drawing. Asked between
    // changes, it keeps the partial record that is open.
    bool openGroupChanged(DatabaseCore& core);
    // An object was written, erased or appended: counted as a change no group holds unless the
    // open group records it or a walk is under way, which files and judges what others write.
    void noteObjectChange();
    // A header variable is about to be set: its value is filed in the group that records, beside
    // the walk under way unless the walk sets it, or else counted as a change no group holds.
    void noteHeaderChange(DatabaseCore& core, HeaderVariables::Variable variable);
    // The record of the variable's value now.
    static Record valueRecord(DatabaseCore& core, HeaderVariables::Variable variable);
    // What the closed groups hold, in filed bytes: what the history costs beside its records.
    size_t filedBytes() const;

    // A mark that undoing back stops at (UNDO Mark): the open group becomes one, or a group of
    // its own outside any.
    void addMark();
    bool lastGroupIsMark() const { return !groups_.empty() && groups_.back().mark; }

    // A sequence of commands that undoing takes back as one group (UNDO BEgin ... End). Beginning
    // one ends the sequence that is open; the group open at either call (of the command that
    // begins or ends) belongs to that sequence, or is dropped when nothing happened in it. Ending
    // when none is open does nothing. While a sequence is open, undoing takes back its commands
    // one by one, never what came before it; marks set inside it are dropped when it ends.
    void beginSequence();
    void endSequence();
    bool isSequenceOpen() const { return sequenceStart_.has_value(); }

    // Restores the last closed group. eNotApplicable when there is none; when an object of the
    // group could not be restored, the first such status, with the object named in failedObject.
    Acad::ErrorStatus undoLast(DatabaseCore& core, std::wstring& failedObject);
    // Walks forward again what the last undo command took back (REDO), when no other command
    // ended since. eNotApplicable when there is nothing to redo; failures as undoLast answers them.
    Acad::ErrorStatus redoLast(DatabaseCore& core, std::wstring& failedObject);
    // Walks back what the open group recorded so far and drops it, with no redo: a command that
    // could not finish leaves the drawing as it found it, and what is left to redo as it was.
    // The group records nothing more: what the modules change as they hear that the command
    // failed is no step of the user's to undo. eNotApplicable when no group records.
    // Of an undo or redo command, which walked forward again what it took back when it ran short,
    // it answers whether that came back whole; failedObject names what did not.
    Acad::ErrorStatus takeBackOpen(DatabaseCore& core, std::wstring& failedObject);
    // Walks back the last closed group with nothing to walk it forward, and drops it with what is
    // left to redo: a U that a command sent to take itself back, ended by memory, takes the command
    // back all the same. eNotApplicable when there is none; failures as undoLast answers them.
    Acad::ErrorStatus takeBackLast(DatabaseCore& core, std::wstring& failedObject);
    bool canRedo() const { return !redo_.empty(); }

private:
    struct Group {
        std::vector<Record> records;
        bool mark = false;
        // False when a container filed nothing that would walk its partial record forward again.
        bool complete = true;
        // The step the drawing stands at with this group done: the group's own serial when it
        // left a change, the step of the group before it when it left none.
        Adesk::UInt64 step = 0;
    };
    // The groups one undo command took back, the last taken first.
    using RedoStep = std::vector<Group>;

    class Walking;
    class WalkedRecord;
    class JudgedWalks;

    // Keeps the partial record that is open, and makes room in the open group for one more.
    void makeRoomForRecord();
    void finishPartial();
    // Notes in the state and append records of a closing group whether the group left their
    // objects erased, so that REDO brings each back as the command left it.
    static void noteWhatTheGroupLeft(std::vector<Record>& records);
    void joinSequence();
    // Drops the redo steps and lets go of the objects only they could append again; an object that
    // a record of the kept group names stays.
    void forgetRedo(const Group* kept = nullptr);
    // The open group is that of an undo or redo command: it is no step of its own, and the redo
    // steps outlive it.
    void beginHistoryCommand();
    // Walks the group back; inverse gets the records that walk it forward, in the order filed, each
    // before the change it walks forward. Without an inverse, a record that cannot be walked back
    // for want of memory counts as not taken back, and the walk goes on with the others.
    Acad::ErrorStatus walkBack(DatabaseCore& core, const Group& group, Group* inverse, std::wstring& failedObject);
    // Walks the group back whole into inverse; when memory runs short on the way, walks forward
    // again what it took back and throws std::bad_alloc.
    Acad::ErrorStatus walkBackWhole(DatabaseCore& core, const Group& group, Group& inverse, std::wstring& failedObject);
    // Walks a group back with nothing to walk it forward; what stayed is noted for takeBackOpen.
    void restore(DatabaseCore& core, const Group& group);
    // REDO's walk of the last redo step, which it makes undoable again.
    Acad::ErrorStatus redoStep(DatabaseCore& core, std::wstring& failedObject);
    // Gives back what the open undo or redo command took back or brought forward before it ran
    // out of memory (at its end, or between steps).
    Acad::ErrorStatus giveBackHistoryCommand(DatabaseCore& core, std::wstring& failedObject);
    Acad::ErrorStatus undoRecord(DatabaseCore& core, const Record& record, Group* inverse);
    Acad::ErrorStatus undoObjectRecord(AcDbObject* object, const Record& record, Group* inverse);
    // The step the drawing stands at with the groups closed so far.
    Adesk::UInt64 lastStep() const { return groups_.empty() ? 0 : groups_.back().step; }
    // A change of the object made now is made by someone other than the walk under way.
    bool isBesideTheWalk(const AcDbStub* stub) const { return undoing_ && stub != walkedObject_; }
    // Lets go of the objects whose appends the group took back for good.
    static void releaseAppended(DatabaseCore& core, const Group& group);
    // The filer of the record that walks forward the partial record walked back now.
    AcDbDwgFiler* inverseFiler(AcDbStub* stub);
    void finishInverse();

    std::vector<Group> groups_;
    std::vector<RedoStep> redo_;
    std::vector<Record> open_;
    std::unique_ptr<PartialRecordBeingFiled> partial_;
    int depth_ = 0;
    bool disabled_ = false;
    bool undoing_ = false;
    bool discardOpen_ = false;
    bool openIsMark_ = false;
    std::optional<size_t> sequenceStart_;
    bool sequenceEndsWithOpen_ = false;
    bool dropOpenWhenEmpty_ = false;
    bool historyCommand_ = false;
    // The serial of the group whose undo command made the last redo step (0: none), so that
    // UNDO 3 makes one step.
    Adesk::UInt64 redoStepSerial_ = 0;
    // While walking back: the group of records that walk forward, and the object whose partial
    // record is walked back with the filer it files into.
    Group* inverse_ = nullptr;
    AcDbStub* inverseStub_ = nullptr;
    std::unique_ptr<PartialRecordBeingFiled> inversePartial_;
    bool inverseFiled_ = false;
    // How many groups the open command brought forward with REDO.
    int groupsRedoneInOpen_ = 0;
    // The open group was walked back by takeBackOpen.
    bool takenBack_ = false;
    // What an undo or redo command that ran short could not walk forward again (eOk: nothing).
    Acad::ErrorStatus unrestored_ = Acad::eOk;
    std::wstring unrestoredObject_;
    Adesk::UInt64 serial_ = 0;
    // While a record is walked: the object it restores, or the header variable it sets.
    const AcDbStub* walkedObject_ = nullptr;
    HeaderVariables::Variable walkedVariable_ = HeaderVariables::kVariableCount;
    // What others wrote while the undo, redo or take-back under way walked its groups, judged as
    // the outermost of them ends.
    std::unique_ptr<WritesBesideAWalk> beside_;
    int judgedWalks_ = 0;
    Adesk::UInt64 unheld_ = 0;
};
