#include "ResbufItems.h"

#include <utility>

ResbufItems::ResbufItems(resbuf* chain, int first) : head_(chain), first_(first)
{
    for (resbuf* item = chain; item != nullptr; item = item->rbnext)
        items_.push_back(item);
}

ResbufItems::ResbufItems(ResbufItems&& other) noexcept
    : head_(std::exchange(other.head_, nullptr)), first_(other.first_), items_(std::move(other.items_))
{
}

ResbufItems::~ResbufItems()
{
    acutRelRb(head_);
}

resbuf* ResbufItems::at(int item) const
{
    const int index = item - first_;
    return index >= 0 && index < static_cast<int>(items_.size()) ? items_[static_cast<size_t>(index)] : nullptr;
}

bool ResbufItems::has(int item, int group) const
{
    const resbuf* found = at(item);
    return found != nullptr && found->restype == group;
}

int ResbufItems::intAt(int item, int group, int fallback) const
{
    if (!has(item, group))
        return fallback;
    const resbuf* found = at(item);
    return resbufValueKind(group) == ResbufValueKind::kShort ? found->resval.rint : found->resval.rlong;
}

double ResbufItems::realAt(int item, int group, double fallback) const
{
    return has(item, group) ? at(item)->resval.rreal : fallback;
}

CString ResbufItems::textAt(int item, int group, const CString& fallback) const
{
    if (!has(item, group) || at(item)->resval.rstring == nullptr)
        return fallback;
    return at(item)->resval.rstring;
}

AcDbObjectId ResbufItems::idAt(int item, int group) const
{
    AcDbObjectId id;
    if (has(item, group))
        acdbGetObjectId(id, at(item)->resval.rlname);
    return id;
}

bool ResbufItems::setInt(int item, int value)
{
    resbuf* found = at(item);
    if (found == nullptr)
        return false;
    if (resbufValueKind(found->restype) == ResbufValueKind::kShort)
        found->resval.rint = static_cast<short>(value);
    else
        found->resval.rlong = value;
    return true;
}

bool ResbufItems::setText(int item, const CString& text)
{
    resbuf* found = at(item);
    if (found == nullptr || resbufValueKind(found->restype) != ResbufValueKind::kString)
        return false;
    acutDelString(found->resval.rstring);
    acutNewString(text.GetString(), found->resval.rstring);
    return true;
}
