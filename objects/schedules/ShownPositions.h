#pragma once
// The positions a bar list showed when its graphics were last brought up to date, in the order it
// listed them, with their numbers and the values of their rows: whether a change noted since bears
// on the list is told from these and the positions that changed, without drawing it.
#include "ScheduleRows.h"

#include "db/AcDbObjectId.h"

#include <unordered_map>
#include <vector>

class ListChanges;

class ShownPositions {
public:
    void add(AcDbObjectId shapeId, int number, const SchedulePosition& row);
    // Whether a list of the range (both 0: every position) that showed these shows otherwise after
    // the changes: a listed position whose number or row is another now, or positions listed
    // otherwise (one came, went or took another number), or everything.
    bool changedBy(const ListChanges& changes, int start, int end) const;

private:
    struct Shown {
        AcDbObjectId shapeId;
        int number;
        SchedulePosition row;
    };
    bool listedOtherwise(int start, int end) const;

    std::vector<Shown> shown_;
    std::unordered_map<AcDbObjectId, std::size_t> at_;
};
