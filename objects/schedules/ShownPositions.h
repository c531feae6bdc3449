#pragma once
// The rows a bar list shows: the positions of its range in the order it lists them, with their
// numbers and the values of their rows, as its last draw read them and the changes since brought
// them up to date. Whether a change bears on the list is told from these and the positions that
// changed, without drawing it.
#include "ScheduleRows.h"

#include "db/AcDbObjectId.h"

#include <optional>
#include <unordered_map>
#include <vector>

class ListChanges;

class ShownPositions {
public:
    struct Row {
        AcDbObjectId shapeId;
        int number;
        SchedulePosition values;
    };
    // The rows of a list of the range (both 0: every position) as the drawing holds them now;
    // nothing when the positions cannot be read.
    static std::optional<ShownPositions> read(int start, int end);
    const std::vector<Row>& rows() const { return rows_; }

    enum class Change {
        kNone,
        // A listed position's row or number is another now, or positions came or went: the rows
        // are brought up to date, reading only the positions that changed or came.
        kRows,
        // Everything changed, or the positions cannot be read: the rows are no longer known.
        kUnknown,
    };
    Change follow(const ListChanges& changes, int start, int end);
    // Whether the changes may bear on the rows of a list whose rows are not known: a position
    // changed, or the positions listed, or everything.
    static bool mayChange(const ListChanges& changes);

private:
    // The range listed again: the rows of positions listed before are kept (brought up to date
    // already), those of positions new to it read. Whether the listing changed; nothing when the
    // positions cannot be read.
    std::optional<bool> relist(int start, int end);

    std::vector<Row> rows_;
    std::unordered_map<AcDbObjectId, std::size_t> at_;
};
