/*
 * Keeps a bar list's rows in step with the drawing without reading every position again. A first
 * reading collects the range into rows_ in listing order, while at_ maps each shape id to its
 * index there. Following a batch of changes rereads the changed rows in place, then collects the
 * range again only if the listing itself may differ. An unknown result can come after some rows
 * were already updated, so the rows must then be read anew.
 */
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
        // An id listed twice keeps the index of its first row here.
        shown.at_.try_emplace(shapeId, shown.rows_.size());
        shown.rows_.push_back({shapeId, positions.getNumberAt(i), readSchedulePosition(shapeId)});
    }
    return shown;
}

ShownPositions::Change ShownPositions::follow(const ListChanges& changes, int start, int end)
{
    using Kind = ScheduleChangeEffect::Kind;
    if (changes.everything())
        return Change::kUnknown;
    bool relisted = false;
    bool changed = false;
    for (const ScheduleChangeEffect& effect : changes.effects()) {
        if (effect.kind == Kind::kEverything)
            return Change::kUnknown;
        if (effect.kind == Kind::kListedPositions)
            relisted = true;
        if (effect.kind != Kind::kRow)
            continue;
        const auto listed = at_.find(effect.shapeId);
        int number = 0;
        // One not listed comes into the list only with a number of its range, in the container.
        if (listed == at_.end() || !KOBAR_SteelBars::numberOf(effect.shapeId, number)) {
            // No values are read here: the listing below reads those of a position new to it and
            // leaves out one that has gone.
            relisted = true;
            continue;
        }
        Row& was = rows_[listed->second];
        if (number != was.number) {
            was.number = number;
            relisted = true;
            // Has to be noted here, because relist compares against the number just stored. If 5
            // became 6 and the order stayed, it finds 6 equal to 6 and answers false.
            changed = true;
        }
        const SchedulePosition now = readSchedulePosition(effect.shapeId);
        if (!(now == was.values)) {
            was.values = now;
            changed = true;
        }
    }
    if (relisted) {
        // Runs once, after the loop, so that the values it carries over are the updated ones.
        const std::optional<bool> listedOtherwise = relist(start, end);
        if (!listedOtherwise)
            return Change::kUnknown;
        changed = changed || *listedOtherwise;
    }
    return changed ? Change::kRows : Change::kNone;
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

std::optional<bool> ShownPositions::relist(int start, int end)
{
    KOBAR_SteelBars positions;
    if (!positions.collectPositions(start, end))
        return std::nullopt;
    const auto same = [&](int i) {
        const Row& was = rows_[static_cast<std::size_t>(i)];
        return positions.getIdAt(i) == was.shapeId && positions.getNumberAt(i) == was.number;
    };
    // The counts are compared first, which keeps same() from indexing past the end of rows_.
    bool listedAsBefore = positions.getCount() == static_cast<int>(rows_.size());
    for (int i = 0; listedAsBefore && i < positions.getCount(); ++i)
        listedAsBefore = same(i);
    if (listedAsBefore)
        return false;
    // Built beside the old rows, since at_ and rows_ are still needed to look up the values of
    // positions listed before.
    ShownPositions now;
    now.rows_.reserve(static_cast<std::size_t>(positions.getCount()));
    for (int i = 0; i < positions.getCount(); ++i) {
        const AcDbObjectId shapeId = positions.getIdAt(i);
        const auto was = at_.find(shapeId);
        now.at_.try_emplace(shapeId, now.rows_.size());
        now.rows_.push_back({shapeId, positions.getNumberAt(i),
                             was != at_.end() ? rows_[was->second].values : readSchedulePosition(shapeId)});
    }
    *this = std::move(now);
    return true;
}
