#pragma once
// What changed in each drawing that its lists are made from: the system's objects, text styles, and
// the entities of the bending schedules' records, which undo and redo change behind the schedules'
// backs. The database reactor notes them as they change, U and REDO included; a schedule that
// counted at a mark recounts only what was noted since, and a list brought up to date at the last
// settling draws again only where what was noted since, or a setting set since, bears on it.
#include "db/AcDbObjectId.h"

#include <cstdint>
#include <optional>
#include <vector>

class AcDbDatabase;
class AcDbObject;
class AcRxClass;

namespace ScheduleChanges {

// While one lives, nothing is noted: what the lists' own passes write (a schedule's table, the
// lists' marks) changes nothing that a list or a schedule shows or counts.
class PassUnnoted {
public:
    PassUnnoted();
    ~PassUnnoted();
    PassUnnoted(const PassUnnoted&) = delete;
    PassUnnoted& operator=(const PassUnnoted&) = delete;
};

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
// Whether anything was noted since the mark (true when the log no longer goes back that far, or
// the drawing is not followed).
bool notedSince(const AcDbDatabase* database, std::uint64_t mark);
// The record's entities are noted from now on.
void watchRecord(AcDbObjectId recordId);
// Where the drawing's lists were last brought up to date, or where it came before that: the log's
// mark and the data module's count of the settings set then (settingsSetCount).
struct Settling {
    std::uint64_t mark = 0;
    std::uint64_t settingsSet = 0;
};
// The log's mark and the settings' count now.
Settling now(const AcDbDatabase* database);
// Every list of the drawing has been brought up to date with what was noted up to the mark and the
// settings set up to the count, and every schedule has counted since: what was noted up to the mark
// is needed no more.
void settle(const AcDbDatabase* database, const Settling& at);
// Nothing for a drawing not followed.
std::optional<Settling> settled(const AcDbDatabase* database);
// The drawing is read and set up: what its reading noted (objects read, set up by the modules,
// repaired) is no change of what its lists show, which is what they filed. Settles the log there.
void settleAsRead(const AcDbDatabase* database);
// Where the log was settled as the drawing was read; nothing for a drawing made in the session, or
// not followed.
std::optional<Settling> readAt(const AcDbDatabase* database);
// The drawing is no longer followed, or gone.
void forget(const AcDbDatabase* database);

} // namespace ScheduleChanges
