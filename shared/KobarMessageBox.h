#pragma once
// The system's message boxes: no owner window and the fixed caption of the application.
#include "mfc/CString.h"
#include "mfc/WinUser.h"

inline constexpr const wchar_t* kKobarMessageTitle = L"Kobar 2012";

// Answers the button chosen (IDOK, IDYES, IDNO, ...).
int kobarMessageBox(const CString& text, UINT type);
