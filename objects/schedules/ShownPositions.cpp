#include "ShownPositions.h"

#include "KOBAR_SteelBars.h"
#include "ListChanges.h"

#include <algorithm>

std::optional<ShownPositions> ShownPositions::read(int start, int end)
{
    KOBAR_SteelBars positions;
    if (!positions.collectPositions(start, end))
        return std::nullopt;
    ShownPositions shown;
    shown.rows_.reserve(static_cast<std::size_t>(positions.getCount()));
    for (int i = 0; i < positions.getCount(); ++i) {
        const AcDbObjectId shapeId = positions.getIdAt(i);
        shown.at_.try_emplace(shapeId, shown.rows_.size());
        shown.rows_.push_back({shapeId, positions.getNumberAt(i), readSchedulePosition(shapeId)});
    }
    return shown;
}

ShownPositions::Change ShownPositions::follow(const ListChanges& changes, int start, int end)
{
    using Kind = ScheduleChangeEffect::Kind;
    if (changes.everything())
        return Change::kListing;
    bool relist = false;
    bool rowsChanged = false;
    for (const ScheduleChangeEffect& effect : changes.effects()) {
        if (effect.kind == Kind::kEverything)
            return Change::kListing;
        if (effect.kind == Kind::kListedPositions)
            relist = true;
        if (effect.kind != Kind::kRow)
            continue;
        const auto listed = at_.find(effect.shapeId);
        // One not listed comes into the list only with a number of its range, in the container.
        if (listed == at_.end()) {
            relist = true;
            continue;
        }
        Row& was = rows_[listed->second];
        int number = 0;
        if (!KOBAR_SteelBars::numberOf(effect.shapeId, number) || number != was.number)
            return Change::kListing;
        const SchedulePosition now = readSchedulePosition(effect.shapeId);
        if (!(now == was.values)) {
            was.values = now;
            rowsChanged = true;
        }
    }
    if (relist && listedOtherwise(start, end))
        return Change::kListing;
    return rowsChanged ? Change::kRows : Change::kNone;
}

bool ShownPositions::mayChange(const ListChanges& changes)
{
    using Kind = ScheduleChangeEffect::Kind;
    return changes.everything() ||
           std::any_of(changes.effects().begin(), changes.effects().end(), [](const ScheduleChangeEffect& effect) {
               return effect.kind == Kind::kEverything || effect.kind == Kind::kRow ||
                      effect.kind == Kind::kListedPositions;
           });
}

bool ShownPositions::listedOtherwise(int start, int end) const
{
    KOBAR_SteelBars positions;
    if (!positions.collectPositions(start, end) || positions.getCount() != static_cast<int>(rows_.size()))
        return true;
    for (int i = 0; i < positions.getCount(); ++i) {
        const Row& was = rows_[static_cast<std::size_t>(i)];
        if (positions.getIdAt(i) != was.shapeId || positions.getNumberAt(i) != was.number)
            return true;
    }
    return false;
}
