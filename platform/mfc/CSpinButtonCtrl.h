#pragma once
#include "mfc/CWnd.h"

// An up-down control. With UDS_SETBUDDYINT every change of the position is written into the
// buddy window as a number; with UDS_AUTOBUDDY the buddy is the control before it in the dialog.
class CSpinButtonCtrl : public CWnd {
public:
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    DWORD GetRange() const;
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const;
    // The position is kept inside the range; the previous one is returned.
    int SetPos(int position);
    int SetPos32(int position);
    // The position in the low word; the high word is non-zero when the buddy's text is no number.
    int GetPos() const;
    int GetPos32(BOOL* error = nullptr) const;
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
    int SetBase(int base);
    UINT GetBase() const;
};

// The position a spin button would take at the given value: clamped to its range, or wrapped
// around with UDS_WRAP.
int spinPositionFor(const struct HWND__& spin, int value);
