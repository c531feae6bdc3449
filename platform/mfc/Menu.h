#pragma once
// Menus loaded from a module's menu templates (see Resources.h), as the Win32 menu calls reach
// them: the first popup of a menu resource is typically taken and its item texts replaced by
// translated ones before the menu is shown.
#include "mfc/WinUser.h"

constexpr UINT MF_BYCOMMAND = 0x0;
constexpr UINT MF_BYPOSITION = 0x400;
constexpr UINT MF_STRING = 0x0;
constexpr UINT MF_ENABLED = 0x0;
constexpr UINT MF_GRAYED = 0x1;
constexpr UINT MF_DISABLED = 0x2;
constexpr UINT MF_CHECKED = 0x8;
constexpr UINT MF_POPUP = 0x10;
constexpr UINT MF_SEPARATOR = 0x800;

constexpr UINT MIIM_STATE = 0x1;
constexpr UINT MIIM_ID = 0x2;
constexpr UINT MIIM_SUBMENU = 0x4;
constexpr UINT MIIM_TYPE = 0x10;
constexpr UINT MIIM_STRING = 0x40;
constexpr UINT MIIM_FTYPE = 0x100;
constexpr UINT MFT_STRING = 0x0;
constexpr UINT MFT_SEPARATOR = 0x800;
constexpr UINT MFS_GRAYED = 0x3;
constexpr UINT MFS_CHECKED = 0x8;

struct MENUITEMINFOW {
    UINT cbSize;
    UINT fMask;
    UINT fType;
    UINT fState;
    UINT wID;
    HMENU hSubMenu;
    HBITMAP hbmpChecked;
    HBITMAP hbmpUnchecked;
    ULONG_PTR dwItemData;
    LPWSTR dwTypeData;
    UINT cch;
    HBITMAP hbmpItem;
};
using LPMENUITEMINFOW = MENUITEMINFOW*;
using LPCMENUITEMINFOW = const MENUITEMINFOW*;
using MENUITEMINFO = MENUITEMINFOW;
using LPMENUITEMINFO = MENUITEMINFOW*;

// The resource is MAKEINTRESOURCE(id), looked for in the module first (modules may number their
// menus alike); null when no module has the menu.
HMENU LoadMenuW(HINSTANCE module, LPCWSTR resource);
HMENU GetSubMenu(HMENU menu, int position);
// -1 for an unknown menu.
int GetMenuItemCount(HMENU menu);
// 0 for a separator, 0xFFFFFFFF for a popup or no such item.
UINT GetMenuItemID(HMENU menu, int position);
// The text's length; copies at most maxCount - 1 characters. item is a position with
// MF_BYPOSITION, else a command id searched in the menu and its popups.
int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int maxCount, UINT flags);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Replaces an item: its kind and state from flags, its id, its text.
BOOL ModifyMenuW(HMENU menu, UINT item, UINT flags, UINT_PTR newId, LPCWSTR text);
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info);
// Returns the previous state (MF_GRAYED, MF_CHECKED), or 0xFFFFFFFF for no such item.
UINT EnableMenuItem(HMENU menu, UINT item, UINT enable);
UINT CheckMenuItem(HMENU menu, UINT item, UINT check);
// Destroys a menu and its popups; FALSE for an unknown or already destroyed menu.
BOOL DestroyMenu(HMENU menu);
