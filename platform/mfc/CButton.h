/*
 * Gives typed access to the check state, style and pictures of a button window, adding no data to
 * CWnd.
 */
#pragma once
#include "mfc/CWnd.h"

// Push buttons, check boxes and radio buttons.
class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
};
