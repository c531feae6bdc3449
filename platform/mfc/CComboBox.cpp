/*
 * Runs a combo box on the state record of its window: items, current index, edit text, selection
 * and limit. List work goes to shared item helpers, while this code keeps the edit text in step
 * with the current item. Without a window, changes have no effect and calls return a failure value
 * or a count of 0.
 */
#include "mfc/CComboBox.h"

#include "mfc/ItemList.h"


int CComboBox::AddString(LPCTSTR text)
{
    return m_hWnd ? addItem(*m_hWnd, text, (m_hWnd->style & CBS_SORT) != 0) : CB_ERR;
}

int CComboBox::InsertString(int index, LPCTSTR text) { return m_hWnd ? insertItem(*m_hWnd, index, text) : CB_ERR; }

int CComboBox::DeleteString(UINT index)
{
    return m_hWnd ? deleteItem(*m_hWnd, static_cast<int>(index)) : CB_ERR;
}

void CComboBox::ResetContent()
{
    if (!m_hWnd)
        return;
    clearItems(*m_hWnd);
    // The edit text is a copy, not a view of the current item, so it has to be emptied separately.
    m_hWnd->text.Empty();
}

int CComboBox::GetCount() const { return m_hWnd ? static_cast<int>(m_hWnd->items.size()) : 0; }

int CComboBox::GetCurSel() const { return m_hWnd ? m_hWnd->current : CB_ERR; }

int CComboBox::SetCurSel(int index)
{
    if (!m_hWnd)
        return CB_ERR;
    // An index such as -1 clears selection and text, so CB_ERR here does not mean that nothing
    // changed.
    if (!validIndex(*m_hWnd, index)) {
        m_hWnd->current = -1;
        m_hWnd->text.Empty();
        return CB_ERR;
    }
    m_hWnd->current = index;
    m_hWnd->text = m_hWnd->items[static_cast<size_t>(index)].text;
    return index;
}

int CComboBox::GetLBText(int index, CString& text) const { return itemText(m_hWnd, index, text); }

int CComboBox::GetLBText(int index, LPTSTR buffer) const { return copyItemText(m_hWnd, index, buffer); }

int CComboBox::GetLBTextLen(int index) const
{
    CString text;
    return GetLBText(index, text);
}

int CComboBox::FindString(int startAfter, LPCTSTR prefix) const { return findItem(m_hWnd, startAfter, prefix, false); }

int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const
{
    return findItem(m_hWnd, startAfter, text, true);
}

int CComboBox::SelectString(int startAfter, LPCTSTR prefix)
{
    const int index = FindString(startAfter, prefix);
    // Passing CB_ERR on to SetCurSel would clear the selection; returning early keeps it when
    // nothing matches.
    return index == CB_ERR ? CB_ERR : SetCurSel(index);
}

int CComboBox::SetItemData(int index, DWORD_PTR data) { return setItemData(m_hWnd, index, data); }

DWORD_PTR CComboBox::GetItemData(int index) const { return itemData(m_hWnd, index); }

BOOL CComboBox::SetEditSel(int start, int end)
{
    if (!m_hWnd)
        return FALSE;
    m_hWnd->selectionStart = start;
    m_hWnd->selectionEnd = end;
    return TRUE;
}

BOOL CComboBox::LimitText(int maxChars)
{
    if (!m_hWnd)
        return FALSE;
    // A negative limit is stored as 0: -5 gives 0.
    m_hWnd->textLimit = maxChars < 0 ? 0 : maxChars;
    return TRUE;
}
