#pragma once
#include "mfc/CWnd.h"

// A combo box: a drop-down list (CBS_DROPDOWNLIST) or a drop-down with an edit field
// (CBS_DROPDOWN); sorted with CBS_SORT. Selecting from the program sends no notification, as in
// Windows; the dialog driver's choices send CBN_SELCHANGE.
class CComboBox : public CWnd {
public:
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // CB_ERR (and no selection) for an index outside the list.
    int SetCurSel(int index);
    int GetLBText(int index, CString& text) const;
    int GetLBText(int index, LPTSTR buffer) const;
    int GetLBTextLen(int index) const;
    // Prefix and whole-text searches without case, after startAfter (-1: from the start).
    int FindString(int startAfter, LPCTSTR prefix) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR prefix);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    BOOL SetEditSel(int start, int end);
    BOOL LimitText(int maxChars);
};
