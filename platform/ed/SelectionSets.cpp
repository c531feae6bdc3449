#include "ed/SelectionSets.h"

namespace {
// The second word of a selection set's name; entity names carry a database there.
constexpr Adesk::IntPtr kSelectionSetTag = 0x5353;
} // namespace

SelectionSets& SelectionSets::instance()
{
    static SelectionSets sets;
    return sets;
}

void SelectionSets::create(const AcDbObjectIdArray& ids, ads_name name)
{
    const Adesk::IntPtr serial = nextSerial_++;
    sets_[serial] = ids;
    name[0] = serial;
    name[1] = kSelectionSetTag;
}

AcDbObjectIdArray* SelectionSets::find(const ads_name name)
{
    if (name == nullptr || name[1] != kSelectionSetTag)
        return nullptr;
    auto it = sets_.find(name[0]);
    return it == sets_.end() ? nullptr : &it->second;
}

bool SelectionSets::release(const ads_name name) { return find(name) != nullptr && sets_.erase(name[0]) == 1; }

void SelectionSets::reset()
{
    sets_.clear();
    clearPickfirst();
    previous_.setLogicalLength(0);
}
