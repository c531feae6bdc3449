/*
 * Forwards menu operations to the Win32 menu functions on the held handle. A CMenu filled by
 * LoadMenu or Attach owns its menu, while the objects that FromHandle and GetSubMenu hand out live
 * in one mutex-guarded map keyed by handle. Asking again for the same live menu therefore yields
 * the same object.
 */
#include "mfc/CMenu.h"

#include <map>
#include <memory>
#include <mutex>

namespace {

std::mutex wrapperMutex;
std::map<HMENU, std::unique_ptr<CMenu>> wrappers;

// Wrappers of menus that are gone would hand out dead handles: drop them.
void dropDeadWrappers()
{
    std::erase_if(wrappers, [](auto& entry) {
        if (::GetMenuItemCount(entry.first) >= 0)
            return false;
        // Erasing the entry runs ~CMenu, so the handle is cleared first to keep it from destroying
        // a menu that is already gone.
        entry.second->m_hMenu = nullptr;
        return true;
    });
}

} // namespace

CMenu::~CMenu() { DestroyMenu(); }

BOOL CMenu::LoadMenu(UINT resourceId) { return Attach(::LoadMenuW(nullptr, MAKEINTRESOURCE(resourceId))); }

BOOL CMenu::Attach(HMENU menu)
{
    // Overwriting a held handle would leak its menu, so a second Attach fails, as does a null
    // handle.
    if (m_hMenu || !menu)
        return FALSE;
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    const HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::DestroyMenu()
{
    // Detach empties m_hMenu first, so the destructor after an explicit DestroyMenu finds null and
    // does nothing.
    const HMENU menu = Detach();
    return menu ? ::DestroyMenu(menu) : FALSE;
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    if (::GetMenuItemCount(menu) < 0)
        return nullptr;
    std::lock_guard lock(wrapperMutex);
    dropDeadWrappers();
    std::unique_ptr<CMenu>& wrapper = wrappers[menu];
    if (!wrapper) {
        wrapper = std::make_unique<CMenu>();
        wrapper->m_hMenu = menu;
    }
    return wrapper.get();
}

CMenu* CMenu::GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }

UINT CMenu::GetMenuItemCount() const { return static_cast<UINT>(::GetMenuItemCount(m_hMenu)); }

UINT CMenu::GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    // A null buffer only asks for the length; the second call passes length + 1 to leave room for
    // the terminator.
    const int length = ::GetMenuStringW(m_hMenu, item, nullptr, 0, flags);
    wchar_t* buffer = text.GetBufferSetLength(length);
    ::GetMenuStringW(m_hMenu, item, buffer, length + 1, flags);
    text.ReleaseBuffer(length);
    return length;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }

BOOL CMenu::ModifyMenu(UINT item, UINT flags, UINT_PTR newId, LPCTSTR text)
{
    return ::ModifyMenuW(m_hMenu, item, flags, newId, text);
}

BOOL CMenu::SetMenuItemInfo(UINT item, LPMENUITEMINFO info, BOOL byPosition)
{
    return ::SetMenuItemInfoW(m_hMenu, item, byPosition, info);
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) { return ::EnableMenuItem(m_hMenu, item, enable); }

UINT CMenu::CheckMenuItem(UINT item, UINT check) { return ::CheckMenuItem(m_hMenu, item, check); }
