#include "mfc/CListBox.h"

#include "mfc/ItemList.h"


bool CListBox::isMultipleSelection() const
{
    return m_hWnd && (m_hWnd->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

int CListBox::AddString(LPCTSTR text)
{
    return m_hWnd ? addItem(*m_hWnd, text, (m_hWnd->style & LBS_SORT) != 0) : LB_ERR;
}

int CListBox::InsertString(int index, LPCTSTR text) { return m_hWnd ? insertItem(*m_hWnd, index, text) : LB_ERR; }

int CListBox::DeleteString(UINT index) { return m_hWnd ? deleteItem(*m_hWnd, static_cast<int>(index)) : LB_ERR; }

void CListBox::ResetContent()
{
    if (m_hWnd)
        clearItems(*m_hWnd);
}

int CListBox::GetCount() const { return m_hWnd ? static_cast<int>(m_hWnd->items.size()) : 0; }

int CListBox::GetCurSel() const { return m_hWnd ? m_hWnd->current : LB_ERR; }

int CListBox::SetCurSel(int index)
{
    if (!m_hWnd || isMultipleSelection())
        return LB_ERR;
    for (ListItem& item : m_hWnd->items)
        item.selected = false;
    if (!validIndex(*m_hWnd, index)) {
        m_hWnd->current = -1;
        return index == -1 ? 0 : LB_ERR;
    }
    m_hWnd->items[static_cast<size_t>(index)].selected = true;
    m_hWnd->current = index;
    return index;
}

int CListBox::GetText(int index, CString& text) const { return itemText(m_hWnd, index, text); }

int CListBox::GetText(int index, LPTSTR buffer) const { return copyItemText(m_hWnd, index, buffer); }

int CListBox::GetTextLen(int index) const
{
    CString text;
    return GetText(index, text);
}

int CListBox::FindString(int startAfter, LPCTSTR prefix) const { return findItem(m_hWnd, startAfter, prefix, false); }

int CListBox::FindStringExact(int startAfter, LPCTSTR text) const
{
    return findItem(m_hWnd, startAfter, text, true);
}

int CListBox::SelectString(int startAfter, LPCTSTR prefix)
{
    const int index = FindString(startAfter, prefix);
    if (index == LB_ERR)
        return LB_ERR;
    if (isMultipleSelection()) {
        SetSel(index, TRUE);
        return index;
    }
    return SetCurSel(index);
}

int CListBox::SetItemData(int index, DWORD_PTR data) { return setItemData(m_hWnd, index, data); }

DWORD_PTR CListBox::GetItemData(int index) const { return itemData(m_hWnd, index); }

// Every item fits on a headless list.
int CListBox::SetTopIndex(int index) { return m_hWnd && validIndex(*m_hWnd, index) ? 0 : LB_ERR; }
int CListBox::GetTopIndex() const { return 0; }

int CListBox::GetSel(int index) const
{
    if (!m_hWnd || !validIndex(*m_hWnd, index))
        return LB_ERR;
    return m_hWnd->items[static_cast<size_t>(index)].selected ? 1 : 0;
}

int CListBox::SetSel(int index, BOOL select)
{
    if (!m_hWnd || !isMultipleSelection())
        return LB_ERR;
    if (index == -1) {
        for (ListItem& item : m_hWnd->items)
            item.selected = select != FALSE;
        return 0;
    }
    if (!validIndex(*m_hWnd, index))
        return LB_ERR;
    m_hWnd->items[static_cast<size_t>(index)].selected = select != FALSE;
    m_hWnd->current = index;
    return 0;
}

int CListBox::GetSelCount() const
{
    if (!m_hWnd || !isMultipleSelection())
        return LB_ERR;
    int count = 0;
    for (const ListItem& item : m_hWnd->items)
        count += item.selected ? 1 : 0;
    return count;
}

int CListBox::GetSelItems(int maxItems, LPINT items) const
{
    if (!m_hWnd || !isMultipleSelection() || !items)
        return LB_ERR;
    int count = 0;
    for (size_t i = 0; i < m_hWnd->items.size() && count < maxItems; ++i)
        if (m_hWnd->items[i].selected)
            items[count++] = static_cast<int>(i);
    return count;
}
