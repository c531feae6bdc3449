#pragma once
// While one lives, each position is read once: what a list reads of it (its number, its row) comes
// from that reading after. For work in which no position changes, as the lists of a drawing drawn
// one after another at a command's end, which would otherwise each read every position again.
#include "ScheduleRows.h"

#include "db/AcDbObjectId.h"

#include <unordered_map>

class PositionsReadOnce {
public:
    PositionsReadOnce();
    ~PositionsReadOnce();
    PositionsReadOnce(const PositionsReadOnce&) = delete;
    PositionsReadOnce& operator=(const PositionsReadOnce&) = delete;

    // A position's number and kind; isPosition false: no bar shape or special shape, or none that
    // could be opened.
    struct Numbered {
        bool isPosition = false;
        int number = 0;
        int kind = 0;
    };
    // What read() gives for the position, from the reading of the one that lives now, made at the
    // first ask; read() itself while none lives.
    template <class Read> static Numbered numbered(AcDbObjectId shapeId, Read read)
    {
        return readOnce(&PositionsReadOnce::numbered_, shapeId, read);
    }
    template <class Read> static SchedulePosition row(AcDbObjectId shapeId, Read read)
    {
        return readOnce(&PositionsReadOnce::rows_, shapeId, read);
    }

private:
    static PositionsReadOnce* living();
    template <class Value, class Read>
    static Value readOnce(std::unordered_map<AcDbObjectId, Value> PositionsReadOnce::*kept, AcDbObjectId shapeId,
                          Read read)
    {
        PositionsReadOnce* reading = living();
        if (reading == nullptr)
            return read();
        std::unordered_map<AcDbObjectId, Value>& values = reading->*kept;
        if (const auto found = values.find(shapeId); found != values.end())
            return found->second;
        return values.emplace(shapeId, read()).first->second;
    }

    PositionsReadOnce* before_;
    std::unordered_map<AcDbObjectId, Numbered> numbered_;
    std::unordered_map<AcDbObjectId, SchedulePosition> rows_;
};
