#include "ShownPositions.h"

#include "KOBAR_SteelBars.h"
#include "ListChanges.h"

void ShownPositions::add(AcDbObjectId shapeId, int number, const SchedulePosition& row)
{
    at_.try_emplace(shapeId, shown_.size());
    shown_.push_back({shapeId, number, row});
}

bool ShownPositions::changedBy(const ListChanges& changes, int start, int end) const
{
    using Kind = ScheduleChangeEffect::Kind;
    if (changes.everything())
        return true;
    bool relist = false;
    for (const ScheduleChangeEffect& effect : changes.effects()) {
        if (effect.kind == Kind::kEverything)
            return true;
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
        const Shown& was = shown_[listed->second];
        int number = 0;
        if (!KOBAR_SteelBars::numberOf(effect.shapeId, number) || number != was.number ||
            !(readSchedulePosition(effect.shapeId) == was.row))
            return true;
    }
    return relist && listedOtherwise(start, end);
}

bool ShownPositions::listedOtherwise(int start, int end) const
{
    KOBAR_SteelBars positions;
    if (!positions.collectPositions(start, end) || positions.getCount() != static_cast<int>(shown_.size()))
        return true;
    for (int i = 0; i < positions.getCount(); ++i) {
        const Shown& was = shown_[static_cast<std::size_t>(i)];
        if (positions.getIdAt(i) != was.shapeId || positions.getNumberAt(i) != was.number)
            return true;
    }
    return false;
}
