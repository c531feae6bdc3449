#pragma once
// A container's partial record on its way into a list of records (an undo group, the records that
// walk a group forward, what others write beside a walk): its filer is handed out before the
// container's change, with room for the record in the list, and the record is kept when the next
// one starts. The filer notes the one object the container names in it (the entry it gains or
// loses), so that a group can tell an entry it made and dropped again.
#include "db/UndoHistory.h"

#include <memory>
#include <vector>

class AcDbDwgFiler;
class AcDbStub;

class PartialRecordBeingFiled {
public:
    PartialRecordBeingFiled();
    ~PartialRecordBeingFiled();
    PartialRecordBeingFiled(const PartialRecordBeingFiled&) = delete;
    PartialRecordBeingFiled& operator=(const PartialRecordBeingFiled&) = delete;

    // Keeps the record on its way, then hands out the filer of one of the stub's, to go into
    // records.
    AcDbDwgFiler* start(std::vector<UndoHistory::Record>& records, AcDbStub* stub);
    // Keeps the record on its way in its list, unless nothing was filed into it; takes no memory,
    // since its room was made when it started. Whether one was kept.
    bool finish();
    // Lets the record on its way go unkept: the walk that it was to walk forward ended.
    void drop() { stub_ = nullptr; }

private:
    class Filer;
    std::unique_ptr<Filer> filer_;
    std::vector<UndoHistory::Record>* records_ = nullptr;
    AcDbStub* stub_ = nullptr;
};
