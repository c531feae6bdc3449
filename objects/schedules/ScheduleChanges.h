#pragma once
// What changed in each drawing that a bending schedule's table is made from: the system's objects,
// text styles, and the entities of the tables' records, which undo and redo change behind the
// schedules' backs. The database reactor notes them as they change; a schedule that counted at a
// mark recounts only what was noted since.
#include "db/AcDbObjectId.h"

#include <cstdint>
#include <vector>

class AcDbDatabase;
class AcDbObject;
class AcRxClass;

namespace ScheduleChanges {

// Whether the class is one of the system's drawing classes (they carry its prefix).
bool isSystemClass(const AcRxClass* objectClass);
// The drawing's changes are noted from now on (its database reactor hears them); a drawing not
// followed has no log, and its schedules count everything every time.
void follow(const AcDbDatabase* database);
void note(const AcDbObject* object);
// Where the drawing's log stands now.
std::uint64_t mark(const AcDbDatabase* database);
// Each object noted since the mark, once; false when the log no longer goes back that far.
bool since(const AcDbDatabase* database, std::uint64_t mark, std::vector<AcDbObjectId>& changed);
// The record's entities are noted from now on.
void watchRecord(AcDbObjectId recordId);
// Every schedule of the drawing has counted since the mark: what was noted up to it is needed no more.
void settle(const AcDbDatabase* database, std::uint64_t mark);
// The drawing is no longer followed, or gone.
void forget(const AcDbDatabase* database);

} // namespace ScheduleChanges
