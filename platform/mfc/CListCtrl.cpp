#include "mfc/CListCtrl.h"

#include "mfc/ItemList.h"

#include <algorithm>

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int, int, int)
{
    if (!m_hWnd || column < 0)
        return -1;
    const auto index = std::min(static_cast<size_t>(column), m_hWnd->columns.size());
    m_hWnd->columns.insert(m_hWnd->columns.begin() + static_cast<std::ptrdiff_t>(index), CString(heading));
    return static_cast<int>(index);
}

BOOL CListCtrl::DeleteColumn(int column)
{
    if (!m_hWnd || column < 0 || static_cast<size_t>(column) >= m_hWnd->columns.size())
        return FALSE;
    m_hWnd->columns.erase(m_hWnd->columns.begin() + column);
    for (ListItem& item : m_hWnd->items)
        if (column >= 1 && static_cast<size_t>(column - 1) < item.subItems.size())
            item.subItems.erase(item.subItems.begin() + (column - 1));
    return TRUE;
}

int CListCtrl::InsertItem(int item, LPCTSTR text)
{
    if (!m_hWnd)
        return -1;
    return insertItem(*m_hWnd, std::min(item, GetItemCount()), text);
}

BOOL CListCtrl::DeleteItem(int item) { return m_hWnd && deleteItem(*m_hWnd, item) >= 0 ? TRUE : FALSE; }

BOOL CListCtrl::DeleteAllItems()
{
    if (!m_hWnd)
        return FALSE;
    clearItems(*m_hWnd);
    return TRUE;
}

int CListCtrl::GetItemCount() const { return m_hWnd ? static_cast<int>(m_hWnd->items.size()) : 0; }

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text)
{
    if (!m_hWnd || !validIndex(*m_hWnd, item) || subItem < 0)
        return FALSE;
    ListItem& row = m_hWnd->items[static_cast<size_t>(item)];
    if (subItem == 0) {
        row.text = text;
        return TRUE;
    }
    if (row.subItems.size() < static_cast<size_t>(subItem))
        row.subItems.resize(static_cast<size_t>(subItem));
    row.subItems[static_cast<size_t>(subItem - 1)] = text;
    return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    if (!m_hWnd || !validIndex(*m_hWnd, item) || subItem < 0)
        return CString();
    const ListItem& row = m_hWnd->items[static_cast<size_t>(item)];
    if (subItem == 0)
        return row.text;
    return static_cast<size_t>(subItem) <= row.subItems.size() ? row.subItems[static_cast<size_t>(subItem - 1)]
                                                               : CString();
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) { return setItemData(m_hWnd, item, data) == 0 ? TRUE : FALSE; }

DWORD_PTR CListCtrl::GetItemData(int item) const
{
    return m_hWnd && validIndex(*m_hWnd, item) ? m_hWnd->items[static_cast<size_t>(item)].data : 0;
}

bool CListCtrl::isSingleSelection() const { return m_hWnd && (m_hWnd->style & LVS_SINGLESEL) != 0; }

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    if (!m_hWnd || !(mask & LVIS_SELECTED))
        return m_hWnd ? TRUE : FALSE;
    const bool select = (state & LVIS_SELECTED) != 0;
    if (item == -1) {
        for (ListItem& row : m_hWnd->items)
            row.selected = select;
        return TRUE;
    }
    if (!validIndex(*m_hWnd, item))
        return FALSE;
    if (select && isSingleSelection())
        for (ListItem& row : m_hWnd->items)
            row.selected = false;
    m_hWnd->items[static_cast<size_t>(item)].selected = select;
    if (select)
        m_hWnd->current = item;
    return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const
{
    if (!m_hWnd || !validIndex(*m_hWnd, item))
        return 0;
    return m_hWnd->items[static_cast<size_t>(item)].selected ? (mask & LVIS_SELECTED) : 0;
}

int CListCtrl::GetNextItem(int start, int flags) const
{
    for (int item = start + 1; item < GetItemCount(); ++item)
        if (!(flags & LVNI_SELECTED) || m_hWnd->items[static_cast<size_t>(item)].selected)
            return item;
    return -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    UINT count = 0;
    for (int item = GetNextItem(-1, LVNI_SELECTED); item != -1; item = GetNextItem(item, LVNI_SELECTED))
        ++count;
    return count;
}

int CListCtrl::GetSelectionMark() const { return m_hWnd ? m_hWnd->current : -1; }

int CListCtrl::SetSelectionMark(int item)
{
    if (!m_hWnd)
        return -1;
    const int previous = m_hWnd->current;
    m_hWnd->current = item;
    return previous;
}

DWORD CListCtrl::SetExtendedStyle(DWORD style)
{
    if (!m_hWnd)
        return 0;
    const DWORD previous = m_hWnd->extendedStyle;
    m_hWnd->extendedStyle = style;
    return previous;
}

DWORD CListCtrl::GetExtendedStyle() const { return m_hWnd ? m_hWnd->extendedStyle : 0; }

BOOL CListCtrl::EnsureVisible(int item, BOOL) { return m_hWnd && validIndex(*m_hWnd, item) ? TRUE : FALSE; }
