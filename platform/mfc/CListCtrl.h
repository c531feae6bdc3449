#pragma once
#include "mfc/CWnd.h"

// A list control in report view: rows of texts under column headings, with selectable rows.
// Changing the selection from the program sends no notification; the dialog driver's choices send
// LVN_ITEMCHANGED.
class CListCtrl : public CWnd {
public:
    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    BOOL DeleteColumn(int column);
    int InsertItem(int item, LPCTSTR text);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemText(int item, int subItem, LPCTSTR text);
    CString GetItemText(int item, int subItem) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    // Only LVIS_SELECTED is kept.
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;
    // The next item after start (-1: from the first) that has the flags (LVNI_SELECTED or LVNI_ALL).
    int GetNextItem(int start, int flags) const;
    UINT GetSelectedCount() const;
    int GetSelectionMark() const;
    int SetSelectionMark(int item);
    DWORD SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const;
    BOOL EnsureVisible(int item, BOOL partialOk);

    bool isSingleSelection() const;
};
