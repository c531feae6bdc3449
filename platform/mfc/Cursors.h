#pragma once
// Mouse cursors. Headless there is no pointer on a screen: a cursor is the identity of its
// resource, and the host keeps which one is shown and which one each window's class shows.
#include "mfc/WinUser.h"

struct HCURSOR__;
using HCURSOR = HCURSOR__*;

// The module's cursor resource of that number (MAKEINTRESOURCE); null for a null name.
HCURSOR LoadCursor(HINSTANCE module, LPCWSTR name);
// Shows the cursor; the one shown before is returned.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// The cursor a window shows while the mouse is over it (its class's); the previous one is returned.
inline constexpr int GCLP_HCURSOR = -12;
ULONG_PTR SetClassLongPtr(HWND window, int index, LONG_PTR value);
