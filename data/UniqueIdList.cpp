#include "UniqueIdList.h"

#include <utility>

void UniqueIdList::append(AcDbObjectId id)
{
    if (places_.try_emplace(id, order_.size()).second)
        order_.push_back(id);
}

void UniqueIdList::remove(AcDbObjectId id)
{
    if (places_.erase(id) == 0 || order_.size() <= 2 * places_.size())
        return;
    std::vector<AcDbObjectId> listed;
    listed.reserve(places_.size());
    for (std::size_t place = 0; place < order_.size(); ++place)
        if (isListedAt(place)) {
            places_[order_[place]] = listed.size();
            listed.push_back(order_[place]);
        }
    order_ = std::move(listed);
}

void UniqueIdList::clear()
{
    order_.clear();
    places_.clear();
}

AcDbObjectIdArray UniqueIdList::ids() const
{
    AcDbObjectIdArray ids(static_cast<int>(places_.size()));
    for (std::size_t place = 0; place < order_.size(); ++place)
        if (isListedAt(place))
            ids.append(order_[place]);
    return ids;
}

// An id removed and appended again is listed at its later place only.
bool UniqueIdList::isListedAt(std::size_t place) const
{
    const auto listed = places_.find(order_[place]);
    return listed != places_.end() && listed->second == place;
}
