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
        database->core().graphicsReadsChanged(database->core().proxyGraphics().reads().takeReadersOfValue(name));
}

bool anyDrawnValues(AcDbDatabase* database)
{
    return database != nullptr && database->core().proxyGraphics().reads().anyValues();
}

void recheckDrawnValues(AcDbDatabase* database, const std::function<std::wstring(const std::wstring& name)>& valueNow)
{
    if (database != nullptr)
        database->core().graphicsReadsChanged(
            database->core().proxyGraphics().reads().takeReadersOfChangedValues(valueNow));
}

void DrawnReadsIndex::keep(AcDbStub* entity, DrawnReads reads)
{
    forget(entity);
    std::ranges::sort(reads.objects);
    reads.objects.erase(std::unique(reads.objects.begin(), reads.objects.end()), reads.objects.end());
    // The first answer a drawing had counts: one value asked for once.
    std::ranges::stable_sort(reads.values, {}, &std::pair<std::wstring, std::wstring>::first);
    reads.values.erase(std::unique(reads.values.begin(), reads.values.end(),
                                   [](const auto& a, const auto& b) { return a.first == b.first; }),
                       reads.values.end());
    try {
        const DrawnReads& kept = readsOf_.insert_or_assign(entity, std::move(reads)).first->second;
        for (AcDbStub* object : kept.objects)
            readersOf_[object].insert(entity);
        for (const auto& [name, value] : kept.values) {
            ValueReaders& readers = readersOfValue_[name];
            if (readers.readers.empty())
                readers.value = value;
            readers.readers.insert(entity);
        }
    } catch (...) {
        forget(entity);
        throw;
    }
}

void DrawnReadsIndex::forget(AcDbStub* entity)
{
    const auto found = readsOf_.find(entity);
    if (found == readsOf_.end())
        return;
    for (AcDbStub* object : found->second.objects)
        if (const auto readers = readersOf_.find(object); readers != readersOf_.end()) {
            readers->second.erase(entity);
            if (readers->second.empty())
                readersOf_.erase(readers);
        }
    for (const auto& [name, value] : found->second.values)
        if (const auto readers = readersOfValue_.find(name); readers != readersOfValue_.end()) {
            readers->second.readers.erase(entity);
            if (readers->second.readers.empty())
                readersOfValue_.erase(readers);
        }
    readsOf_.erase(found);
}

DrawnReadsIndex::Readers DrawnReadsIndex::forgetAll(Readers readers)
{
    for (AcDbStub* reader : readers)
        forget(reader);
    return readers;
}

DrawnReadsIndex::Readers DrawnReadsIndex::takeReadersOf(AcDbStub* object)
{
    const auto found = readersOf_.find(object);
    if (found == readersOf_.end())
        return {};
    Readers readers = std::move(found->second);
    readersOf_.erase(found);
    return forgetAll(std::move(readers));
}

DrawnReadsIndex::Readers DrawnReadsIndex::takeReadersOfValue(std::wstring_view name)
{
    const auto found = readersOfValue_.find(std::wstring(name));
    if (found == readersOfValue_.end())
        return {};
    Readers readers = std::move(found->second.readers);
    readersOfValue_.erase(found);
    return forgetAll(std::move(readers));
}

DrawnReadsIndex::Readers DrawnReadsIndex::takeReadersOfOtherValue(std::wstring_view name, std::wstring_view value)
{
    const auto found = readersOfValue_.find(std::wstring(name));
    if (found == readersOfValue_.end() || found->second.value == value)
        return {};
    return takeReadersOfValue(name);
}

DrawnReadsIndex::Readers DrawnReadsIndex::takeReadersOfChangedValues(
    const std::function<std::wstring(const std::wstring& name)>& valueNow)
{
    std::vector<std::wstring> changed;
    for (const auto& [name, readers] : readersOfValue_)
        if (valueNow(name) != readers.value)
            changed.push_back(name);
    Readers taken;
    for (const std::wstring& name : changed)
        taken.merge(takeReadersOfValue(name));
    return taken;
}
