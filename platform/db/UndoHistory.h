#pragma once
#include "db/AcDbObjectId.h"
#include "db/HeaderVariables.h"

#include <vector>

class AcDbStub;
class DatabaseCore;

// The undo groups of a database. Each closed group lists what happened in it, oldest first: the
// state of an object before its first change in the group, an append, a header variable's old
// value. Undoing a group walks it backwards.
class UndoHistory {
public:
    struct Record {
        enum class Kind { kObjectState, kAppend, kHeaderVariable };
        Kind kind = Kind::kObjectState;
        AcDbStub* stub = nullptr;
        std::vector<Adesk::UInt8> state;
        AcDbObjectId ownerId;
        bool erased = false;
        HeaderVariables::Variable variable = HeaderVariables::kVariableCount;
        HeaderVariables::Value value;
    };

    void beginGroup();
    void endGroup();
    bool isGroupOpen() const { return depth_ > 0; }
    int numGroups() const { return static_cast<int>(groups_.size()); }
    // Inside a group, not disabled, not undoing.
    bool isRecording() const { return depth_ > 0 && disabled_ == 0 && !undoing_; }
    // Identifies the open group, so that an object files its state once per group.
    Adesk::UInt64 serial() const { return serial_; }
    void add(Record record);
    void disable(bool disable);
    bool isUndoing() const { return undoing_; }

    // Restores the last closed group; eNotApplicable when there is none.
    Acad::ErrorStatus undoLast(DatabaseCore& core);

private:
    void undoRecord(DatabaseCore& core, const Record& record);

    std::vector<std::vector<Record>> groups_;
    std::vector<Record> open_;
    int depth_ = 0;
    int disabled_ = 0;
    bool undoing_ = false;
    bool discardOpen_ = false;
    Adesk::UInt64 serial_ = 0;
};
