#pragma once
// What others write while the undo history walks a group: a reactor that hears the walk restore
// one object and keeps another in step with it. It belongs to the walk and is judged with it: it
// is filed as an undo group files a command's changes, and once the walk is over it left no change
// when every object it wrote is as the walk alone would have left it.
#include "db/HeaderVariables.h"
#include "db/UndoHistory.h"

#include <bitset>
#include <memory>
#include <unordered_set>
#include <vector>

class AcDbDwgFiler;
class AcDbObject;
class AcDbStub;
class DatabaseCore;
class PartialRecordBeingFiled;

class WritesBesideAWalk {
public:
    WritesBesideAWalk();
    ~WritesBesideAWalk();
    WritesBesideAWalk(const WritesBesideAWalk&) = delete;
    WritesBesideAWalk& operator=(const WritesBesideAWalk&) = delete;

    // Whether the object's state is filed here, or it was made beside the walk: its later changes
    // need no record.
    bool holdsStateOf(const AcDbStub* stub) const { return stated_.count(stub) > 0; }
    bool holdsValueOf(HeaderVariables::Variable variable) const { return variables_.test(variable); }

    // Filing takes memory, which a write beside a walk may not run short for: short of it, the
    // walk counts as a change.
    // The object's state before its first change beside the walk.
    void fileStateOf(const AcDbObject* object) noexcept;
    // A header variable's value before it is first set beside the walk.
    void fileValueOf(DatabaseCore& core, HeaderVariables::Variable variable) noexcept;
    // An erase or an append.
    void add(UndoHistory::Record record) noexcept;
    // The filer of a container's partial record; null short of memory.
    AcDbDwgFiler* partialFiler(AcDbStub* stub) noexcept;

    // The walk has just walked the record. What it puts back whole is as the walk leaves it,
    // whatever was written beside it before; an object it erases or unerases takes the walk's
    // flag beside the state filed here.
    void noteWalked(const UndoHistory::Record& walked);
    // Whether what was written beside the walk left the drawing other than the walk alone would
    // have (short of memory, it did); forgets it all.
    bool leftAChange(DatabaseCore& core) noexcept;

private:
    void keep(UndoHistory::Record record);
    void forgetRecordsOf(const AcDbStub* stub);

    std::vector<UndoHistory::Record> records_;
    // The objects whose state is filed or that were made beside the walk, and those with any record.
    std::unordered_set<const AcDbStub*> stated_;
    std::unordered_set<const AcDbStub*> written_;
    std::bitset<HeaderVariables::kVariableCount> variables_;
    std::unique_ptr<PartialRecordBeingFiled> partial_;
    // A write could not be filed, or the walk walked a container's partial record over the
    // container's state filed here: what the walk alone would have left is not known.
    bool unknown_ = false;
};
