/*
 * Keeps borrowed pane pointers in order, with no null and no duplicate, so that Remove can find a
 * pane by its pointer, while clicks go by position. An index is good only until a pane is inserted
 * or removed before it.
 */
#include "ap/AcApStatusBar.h"

#include <algorithm>

namespace {
// The mouse-key flag of a click with the left button down.
constexpr UINT kLeftButtonFlag = 0x0001;
} // namespace

int AcApStatusBar::Add(AcPane* pane, BOOL update)
{
    if (pane == nullptr || std::find(panes_.begin(), panes_.end(), pane) != panes_.end())
        return -1;
    panes_.push_back(pane);
    if (update)
        Update();
    return GetPaneCount() - 1;
}

BOOL AcApStatusBar::Insert(int index, AcPane* pane, BOOL update)
{
    // An index equal to the count is accepted and appends: with 2 panes, 0 to 2 are valid.
    if (pane == nullptr || index < 0 || index > GetPaneCount() ||
        std::find(panes_.begin(), panes_.end(), pane) != panes_.end())
        return FALSE;
    panes_.insert(panes_.begin() + index, pane);
    if (update)
        Update();
    return TRUE;
}

BOOL AcApStatusBar::Remove(AcPane* pane, BOOL update)
{
    auto found = std::find(panes_.begin(), panes_.end(), pane);
    if (found == panes_.end())
        return FALSE;
    panes_.erase(found);
    if (update)
        Update();
    return TRUE;
}

BOOL AcApStatusBar::RemoveAll(BOOL update)
{
    // Only the pointers go; the panes stay with their owners.
    panes_.clear();
    if (update)
        Update();
    return TRUE;
}

AcPane* AcApStatusBar::GetPane(int index) const
{
    return index >= 0 && index < GetPaneCount() ? panes_[static_cast<size_t>(index)] : nullptr;
}

bool AcApStatusBar::click(int index)
{
    AcPane* pane = GetPane(index);
    if (pane == nullptr || !pane->IsEnabled() || !pane->IsVisible())
        return false;
    pane->OnLButtonDown(kLeftButtonFlag, POINT{0, 0});
    return true;
}

std::wstring AcApStatusBar::text() const
{
    std::wstring shown;
    // Hidden panes are skipped but keep their index, so the second text shown may belong to the
    // pane at index 2.
    for (const AcPane* pane : panes_)
        if (pane->IsVisible())
            shown += L"[" + pane->GetText().str() + L"]";
    return shown;
}

AcApStatusBar* acedGetApplicationStatusBar()
{
    static AcApStatusBar statusBar;
    return &statusBar;
}
