#include "ScheduleChanges.h"

#include "SettingsReadsNoted.h"

#include "db/AcDbEntity.h"
#include "db/AcDbTextStyleTableRecord.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <cwchar>
#include <new>
#include <unordered_map>
#include <unordered_set>

namespace {

// A log that nothing settles is dropped at this length: a schedule that counted before then counts
// everything again, and every list draws again.
constexpr std::size_t kLongestLog = 1u << 20;

// Every note of every drawing counts up one sequence, so that a mark never means another drawing's
// log or an earlier log of the same drawing.
std::uint64_t lastNote = 0;

using Notes = std::vector<std::pair<std::uint64_t, AcDbObjectId>>;

struct Log {
    // Notes after this one are all kept.
    std::uint64_t keptAfter = lastNote;
    ScheduleChanges::Settling settled{lastNote, settingsSetCount()};
    std::optional<ScheduleChanges::Settling> readAt;
    Notes noted;
    std::unordered_set<AcDbObjectId> watchedRecords;
};

int unnotedPasses = 0;

std::unordered_map<const AcDbDatabase*, Log>& logs()
{
    static std::unordered_map<const AcDbDatabase*, Log> perDrawing;
    return perDrawing;
}

// The first note after the mark.
Notes::const_iterator firstAfter(const Notes& noted, std::uint64_t mark)
{
    return std::upper_bound(noted.begin(), noted.end(), mark,
                            [](std::uint64_t at, const auto& entry) { return at < entry.first; });
}

} // namespace

namespace ScheduleChanges {

PassUnnoted::PassUnnoted()
{
    ++unnotedPasses;
}

PassUnnoted::~PassUnnoted()
{
    --unnotedPasses;
}

bool isSystemClass(const AcRxClass* objectClass)
{
    return objectClass != nullptr && std::wcsncmp(objectClass->name(), L"QZTR", 4) == 0;
}

void follow(const AcDbDatabase* database)
{
    if (database != nullptr)
        logs().try_emplace(database);
}

void note(const AcDbObject* object)
{
    if (unnotedPasses > 0 || object == nullptr || object->database() == nullptr || object->objectId().isNull())
        return;
    const auto found = logs().find(object->database());
    if (found == logs().end())
        return;
    Log& log = found->second;
    const bool noted = isSystemClass(object->isA()) || AcDbTextStyleTableRecord::cast(object) != nullptr ||
                       (AcDbEntity::cast(object) != nullptr && log.watchedRecords.contains(object->ownerId()));
    if (!noted)
        return;
    if (log.noted.size() >= kLongestLog) {
        log.keptAfter = lastNote;
        log.noted.clear();
    }
    const std::uint64_t number = ++lastNote;
    try {
        log.noted.emplace_back(number, object->objectId());
    } catch (const std::bad_alloc&) {
        // Short of memory for the note (a command that ran out of it is being walked back), the
        // log is dropped as a full one is.
        log.keptAfter = number;
        Notes().swap(log.noted);
    }
}

std::uint64_t mark(const AcDbDatabase*)
{
    return lastNote;
}

Settling now(const AcDbDatabase* database)
{
    return {mark(database), settingsSetCount()};
}

bool since(const AcDbDatabase* database, std::uint64_t mark, std::vector<AcDbObjectId>& changed)
{
    changed.clear();
    const auto found = logs().find(database);
    if (found == logs().end() || mark < found->second.keptAfter)
        return false;
    const Notes& noted = found->second.noted;
    std::unordered_set<AcDbObjectId> seen;
    for (auto first = firstAfter(noted, mark); first != noted.end(); ++first)
        if (seen.insert(first->second).second)
            changed.push_back(first->second);
    return true;
}

bool notedSince(const AcDbDatabase* database, std::uint64_t mark)
{
    const auto found = logs().find(database);
    if (found == logs().end() || mark < found->second.keptAfter)
        return true;
    return firstAfter(found->second.noted, mark) != found->second.noted.end();
}

void watchRecord(AcDbObjectId recordId)
{
    const auto found = logs().find(recordId.database());
    if (found != logs().end())
        found->second.watchedRecords.insert(recordId);
}

void settle(const AcDbDatabase* database, const Settling& at)
{
    const auto found = logs().find(database);
    if (found == logs().end())
        return;
    Log& log = found->second;
    log.settled = at;
    if (at.mark <= log.keptAfter)
        return;
    log.noted.erase(log.noted.cbegin(), firstAfter(log.noted, at.mark));
    log.keptAfter = at.mark;
}

std::optional<Settling> settled(const AcDbDatabase* database)
{
    const auto found = logs().find(database);
    if (found == logs().end())
        return std::nullopt;
    return found->second.settled;
}

void settleAsRead(const AcDbDatabase* database)
{
    const auto found = logs().find(database);
    if (found == logs().end())
        return;
    const Settling read = now(database);
    settle(database, read);
    found->second.readAt = read;
}

std::optional<Settling> readAt(const AcDbDatabase* database)
{
    const auto found = logs().find(database);
    return found != logs().end() ? found->second.readAt : std::nullopt;
}

void forget(const AcDbDatabase* database)
{
    logs().erase(database);
}

} // namespace ScheduleChanges
