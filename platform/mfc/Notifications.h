#pragma once
// Control notifications, delivered as Windows delivers them: first reflected to the control's
// own objects (a subclassed control may handle its notifications itself), then sent to the
// dialog's message map.
#include "mfc/WinUser.h"

// WM_COMMAND notifications (BN_CLICKED, EN_CHANGE, CBN_SELCHANGE, ...).
void notifyParent(HWND control, UINT code);
// WM_NOTIFY notifications; the header's sender fields are filled in. Returns the handler's result.
LRESULT notifyParent(HWND control, NMHDR& header);
// WM_HSCROLL or WM_VSCROLL from a spin button.
void scrollParent(HWND control, bool horizontal, UINT code, int position);

// The window that has the focus (tracked, see CWnd::SetFocus); null when none has.
HWND focusedWindow();
void setFocusedWindow(HWND window);

// The window that has captured the mouse; null when none has.
HWND captureWindow();
void setCaptureWindow(HWND window);

// Paints the window (its object's OnPaint) and marks it painted.
void paintWindow(HWND window);
// Paints every invalidated window of the dialog, as the message loop does once a step is done.
void paintInvalidWindows(HWND dialog);
