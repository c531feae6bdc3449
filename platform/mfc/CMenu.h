#pragma once
// The toolkit's menu object over a menu handle (see Menu.h). A CMenu that holds a handle destroys
// the menu with it, as the toolkit's does; Detach keeps the menu alive.
#include "mfc/CString.h"
#include "mfc/Menu.h"

class CMenu {
public:
    CMenu() = default;
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // From the current resource module's menus (then the other modules').
    BOOL LoadMenu(UINT resourceId);
    BOOL Attach(HMENU menu);
    HMENU Detach();
    BOOL DestroyMenu();
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    // An object that stands for the menu as long as the menu lives; it never destroys it.
    static CMenu* FromHandle(HMENU menu);

    CMenu* GetSubMenu(int position) const;
    UINT GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    UINT GetMenuState(UINT item, UINT flags) const;
    BOOL ModifyMenu(UINT item, UINT flags, UINT_PTR newId = 0, LPCTSTR text = nullptr);
    BOOL SetMenuItemInfo(UINT item, LPMENUITEMINFO info, BOOL byPosition = FALSE);
    UINT EnableMenuItem(UINT item, UINT enable);
    UINT CheckMenuItem(UINT item, UINT check);

    HMENU m_hMenu = nullptr;
};
