#pragma once
// Whether a closing undo group left the drawing, as a save would write it, other than it found it.
#include "db/UndoHistory.h"

#include <vector>

class DatabaseCore;

// A change is an object whose filed state differs from what it holds now (one erased before and
// after is not saved either way), an object the group made that stays, an erase or unerase not
// taken back, a header variable left at another value, and a container's partial change, except
// the entry of an object the group made and dropped again in the container that owns it (an owner
// files only its live entries). What the group wrote back the same, and what it made and dropped,
// is no change. It costs what the group's records cost (each object's state is filed once more,
// unless only values it had already were written since the group with that serial filed it:
// AcDbStub::filedStateStands; 0 for records of no such group) and stops at the first change; short
// of memory, it counts the group as a change.
bool leavesAChange(const std::vector<UndoHistory::Record>& records, DatabaseCore& core, Adesk::UInt64 serial);
