#pragma once
#include "mfc/CWnd.h"

// A list box with single selection, or multiple selection with LBS_MULTIPLESEL or
// LBS_EXTENDEDSEL; sorted with LBS_SORT. Selecting from the program sends no notification; the
// dialog driver's choices send LBN_SELCHANGE.
class CListBox : public CWnd {
public:
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    // Single selection: the selected item or LB_ERR.
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetText(int index, CString& text) const;
    int GetText(int index, LPTSTR buffer) const;
    int GetTextLen(int index) const;
    int FindString(int startAfter, LPCTSTR prefix) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR prefix);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int SetTopIndex(int index);
    int GetTopIndex() const;

    // Multiple selection; SetSel with index -1 selects or clears every item.
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE);
    int GetSelCount() const;
    int GetSelItems(int maxItems, LPINT items) const;

    bool isMultipleSelection() const;
};
