#pragma once
// Message boxes. Headless, each is answered by the dialog driver (a queued answer, or the answer
// that dismissing it gives) and written to the driver's log.
#include "mfc/WinUser.h"

// The owner is informational only; a null caption reads "Error", as in Windows.
int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
// The caption is the application's name.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);

LPCTSTR AfxGetAppName();
// The host names the application at start.
void AfxSetAppName(LPCTSTR name);
