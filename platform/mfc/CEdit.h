#pragma once
#include "mfc/CWnd.h"

// An edit control. ES_NUMBER and read-only edits refuse what a user types (see the dialog
// driver); the program may set any text.
class CEdit : public CWnd {
public:
    // (0, -1) selects all; a start of -1 removes the selection.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    // Replaces the selection, as typing or pasting does.
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    // 0: no limit.
    void LimitText(int maxChars = 0);
    void SetLimitText(UINT maxChars);
    UINT GetLimitText() const;
};
