/*
 * Notes what a thread reads while an entity's graphics are drawn, and tells later whether any of
 * it changed. The innermost DrawnReadsNoted is reached through a thread-local pointer, and the
 * note functions append to its lists. DrawnReadsIndex::keep turns these into counts, which
 * unchangedSince compares with the current ones.
 */
#include "db/DrawnReads.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbStub.h"
#include "db/DatabaseCore.h"

#include <algorithm>

namespace {
thread_local DrawnReadsNoted* noting = nullptr;
} // namespace

DrawnReadsNoted::DrawnReadsNoted(AcDbStub* entity, DrawnReads& reads)
    : entity_(entity), reads_(reads), before_(noting)
{
    noting = this;
}

DrawnReadsNoted::~DrawnReadsNoted()
{
    noting = before_;
}

// Remembers the noter it found, so that the destructor lowers the same count it raised. Being a
// count, it allows nesting: noting resumes when the last one ends.
ReadsFollowedByTheEntity::ReadsFollowedByTheEntity() : noted_(noting)
{
    if (noted_ != nullptr)
        ++noted_->followedByTheEntity_;
}

ReadsFollowedByTheEntity::~ReadsFollowedByTheEntity()
{
    if (noted_ != nullptr)
        --noted_->followedByTheEntity_;
}

// Repeated reads are appended each time; keep reduces them to one.
void noteDrawnRead(AcDbStub* object)
{
    if (noting == nullptr || noting->followedByTheEntity_ > 0 || object == noting->entity_ ||
        object->database != noting->entity_->database)
        return;
    noting->reads_.objects.push_back(object);
}

void noteDrawnValue(std::wstring_view name, std::wstring_view value)
{
    if (noting == nullptr || noting->followedByTheEntity_ > 0)
        return;
    noting->reads_.values.emplace_back(name, value);
}

void drawnValueChanged(AcDbDatabase* database, std::wstring_view name)
{
    if (database != nullptr)
        database->core().proxyGraphics().reads().valueChanged(name);
}

bool anyDrawnValues(AcDbDatabase* database)
{
    return database != nullptr && database->core().proxyGraphics().reads().anyValues();
}

void recheckDrawnValues(AcDbDatabase* database, const std::function<std::wstring(const std::wstring& name)>& valueNow)
{
    if (database != nullptr)
        database->core().proxyGraphics().reads().recheckValues(valueNow);
}

// An entity without kept reads answers false; one kept with empty lists answers true.
bool DrawnReadsIndex::unchangedSince(AcDbStub* entity) const
{
    const auto found = readsOf_.find(entity);
    if (found == readsOf_.end())
        return false;
    const Reads& reads = found->second;
    return std::ranges::all_of(reads.objects, [](const ObjectRead& read) { return read.object->writes == read.writes; }) &&
           std::ranges::all_of(reads.values,
                               [this](const ValueRead& read) { return values_[read.value].changes == read.changes; });
}

// Forgetting first and storing last means an exception in between leaves no stale entry. The
// counts are taken now, not when each read happened, so call this before anything read is written
// again.
void DrawnReadsIndex::keep(AcDbStub* entity, const DrawnReads& reads)
{
    forget(entity);
    Reads kept;
    kept.objects.reserve(reads.objects.size());
    for (AcDbStub* object : reads.objects)
        kept.objects.push_back({object, object->writes});
    // One read of an object, or of a value, is enough: the first answer a drawing had counts.
    std::ranges::sort(kept.objects, {}, &ObjectRead::object);
    kept.objects.erase(std::unique(kept.objects.begin(), kept.objects.end(),
                                   [](const ObjectRead& a, const ObjectRead& b) { return a.object == b.object; }),
                       kept.objects.end());
    for (const auto& [name, value] : reads.values) {
        const std::size_t at = valueAt(name);
        if (std::ranges::any_of(kept.values, [at](const ValueRead& read) { return read.value == at; }))
            continue;
        Value& known = values_[at];
        // If the first entity saw "10", the count went from 0 to 1 and it kept 1. When another
        // then brings "12", the count becomes 2, and the first no longer matches.
        if (known.value != value) {
            known.value = value;
            ++known.changes;
        }
        kept.values.push_back({at, known.changes});
    }
    readsOf_.emplace(entity, std::move(kept));
}

std::size_t DrawnReadsIndex::valueAt(const std::wstring& name)
{
    if (const auto found = valueIndex_.find(name); found != valueIndex_.end())
        return found->second;
    // The slot comes first and is taken back if the index cannot grow, so the two stay in step.
    // Slots are otherwise never removed, which keeps the positions held in ValueRead valid.
    values_.emplace_back();
    try {
        valueIndex_.emplace(name, values_.size() - 1);
    } catch (...) {
        values_.pop_back();
        throw;
    }
    return values_.size() - 1;
}

// A name no capture asked for is ignored. The stored text stays as it was; only the count moves.
void DrawnReadsIndex::valueChanged(std::wstring_view name)
{
    if (const auto found = valueIndex_.find(std::wstring(name)); found != valueIndex_.end())
        ++values_[found->second].changes;
}

void DrawnReadsIndex::recheckValues(const std::function<std::wstring(const std::wstring& name)>& valueNow)
{
    for (const auto& [name, at] : valueIndex_) {
        Value& known = values_[at];
        // valueNow must not lead to a new name being kept here: that could move values_ under the
        // reference and disturb the loop over valueIndex_.
        std::wstring now = valueNow(name);
        if (now != known.value) {
            known.value = std::move(now);
            ++known.changes;
        }
    }
}
