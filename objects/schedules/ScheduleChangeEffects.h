#pragma once
// How the change of an object bears on a bending schedule's table: not at all (a mesh, an
// annotation, another list), on the row of one position (the position, and what counts its bars or
// measures its lengths: placed bars, distributions, labels, markers, segment labels, their
// reactors), on which positions are listed (the position container), on one of the table's own
// entities (changed behind the schedule's back: undo, redo), or on everything it cannot tell.
#include "db/AcDbObjectId.h"

struct ScheduleChangeEffect {
    enum class Kind { kNone, kRow, kListedPositions, kTableEntity, kEverything };
    Kind kind = Kind::kEverything;
    // kRow: the position of the row.
    AcDbObjectId shapeId;
};

// Of a change of the object (which may have been erased since) to the schedule whose record is given.
ScheduleChangeEffect scheduleChangeEffect(AcDbObjectId changedId, AcDbObjectId recordId);
