/*
 * Builds trees of menus from templates and serves the Win32 menu calls on them. A handle is the
 * address of an HMENU__, and a parent item owns its popup. liveMenus holds the menus of every
 * level, so that a handle can be checked before it is followed; rootMenus holds those that no item
 * owns. Loading adds a root, ModifyMenuW can move a root into an item, and DestroyMenu frees a
 * root with its popups.
 */
#include "mfc/Menu.h"

#include "mfc/Resources.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct MenuItem {
    UINT flags = MF_STRING;
    UINT id = 0;
    std::wstring text;
    std::unique_ptr<HMENU__> popup;
};

struct HMENU__ {
    std::vector<MenuItem> items;
};

namespace {

constexpr UINT kNoItem = 0xFFFFFFFF;
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED;

// Guards both sets and the contents of the menus. build, forget, live and findItem take no lock
// themselves and rely on the caller holding it.
std::recursive_mutex menuMutex;
std::set<HMENU> liveMenus;
// Menus that no other menu holds: only these are destroyed by DestroyMenu.
std::set<HMENU> rootMenus;

// Works depth first. A null text makes a separator whatever else the template item holds, and an
// empty popup list makes an ordinary command. Popup items keep id 0.
std::unique_ptr<HMENU__> build(const std::vector<MenuTemplateItem>& items)
{
    auto menu = std::make_unique<HMENU__>();
    for (const MenuTemplateItem& item : items) {
        MenuItem built;
        if (!item.text) {
            built.flags = MF_SEPARATOR;
        } else if (!item.popup.empty()) {
            built.flags = MF_POPUP;
            built.text = item.text;
            built.popup = build(item.popup);
        } else {
            built.text = item.text;
            built.id = item.id;
        }
        menu->items.push_back(std::move(built));
    }
    liveMenus.insert(menu.get());
    return menu;
}

// Unregisters a menu and its popups but frees nothing. It walks the items, so it must run before
// the menu is deleted.
void forget(HMENU menu)
{
    liveMenus.erase(menu);
    for (MenuItem& item : menu->items)
        if (item.popup)
            forget(item.popup.get());
}

bool live(HMENU menu) { return menu && liveMenus.contains(menu); }

// The item at a position, or the item with a command id in the menu or its popups.
MenuItem* findItem(HMENU menu, UINT item, UINT flags)
{
    if (!live(menu))
        return nullptr;
    // Positions count separators and popups too, and address this level only.
    if (flags & MF_BYPOSITION)
        return item < menu->items.size() ? &menu->items[item] : nullptr;
    // The first match in depth-first order wins when ids repeat. Popups and separators never match
    // by id, so looking for id 0 does not hit a separator.
    for (MenuItem& candidate : menu->items) {
        if (!candidate.popup && !(candidate.flags & MF_SEPARATOR) && candidate.id == item)
            return &candidate;
        if (candidate.popup)
            if (MenuItem* found = findItem(candidate.popup.get(), item, flags))
                return found;
    }
    return nullptr;
}

UINT changeState(HMENU menu, UINT item, UINT flags, UINT mask)
{
    std::lock_guard lock(menuMutex);
    MenuItem* found = findItem(menu, item, flags);
    if (!found)
        return kNoItem;
    const UINT previous = found->flags & mask;
    // Only bits in the mask change, which also keeps MF_BYPOSITION out of the item. Enabling (0)
    // an item with flags 0x9 under mask 0x3 returns 0x1 and leaves 0x8, still checked.
    found->flags = (found->flags & ~mask) | (flags & mask);
    return previous;
}

} // namespace

HMENU LoadMenuW(HINSTANCE module, LPCWSTR resource)
{
    // The resource value is used as a number and never read as a string.
    const auto id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(resource));
    const std::optional<MenuTemplate> menuTemplate = findMenuTemplate(id, module);
    if (!menuTemplate)
        return nullptr;
    std::lock_guard lock(menuMutex);
    // Ownership passes to the raw handle, which rootMenus records.
    HMENU menu = build(menuTemplate->items).release();
    rootMenus.insert(menu);
    return menu;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    std::lock_guard lock(menuMutex);
    // The popup handed out still belongs to its item, so DestroyMenu refuses it.
    MenuItem* item = position >= 0 ? findItem(menu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    return item ? item->popup.get() : nullptr;
}

int GetMenuItemCount(HMENU menu)
{
    std::lock_guard lock(menuMutex);
    return live(menu) ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    std::lock_guard lock(menuMutex);
    MenuItem* item = position >= 0 ? findItem(menu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    if (!item || item->popup)
        return kNoItem;
    return (item->flags & MF_SEPARATOR) ? 0 : item->id;
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int maxCount, UINT flags)
{
    std::lock_guard lock(menuMutex);
    MenuItem* found = findItem(menu, item, flags);
    if (!found)
        return 0;
    if (text && maxCount > 0) {
        // With maxCount 5, "Delete" is copied as "Dele" plus the terminator, and 4 is returned.
        // Without a buffer the full length is returned.
        const size_t n = std::min(found->text.size(), static_cast<size_t>(maxCount - 1));
        std::wmemcpy(text, found->text.c_str(), n);
        text[n] = L'\0';
        return static_cast<int>(n);
    }
    return static_cast<int>(found->text.size());
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    std::lock_guard lock(menuMutex);
    MenuItem* found = findItem(menu, item, flags);
    return found ? (found->flags & (kStateFlags | MF_POPUP | MF_SEPARATOR)) : kNoItem;
}

BOOL ModifyMenuW(HMENU menu, UINT item, UINT flags, UINT_PTR newId, LPCWSTR text)
{
    std::lock_guard lock(menuMutex);
    MenuItem* found = findItem(menu, item, flags);
    if (!found)
        return FALSE;
    if (flags & MF_POPUP) {
        // The new id is the popup's handle: a menu of its own, which this one takes over.
        HMENU popup = reinterpret_cast<HMENU>(newId);
        if (popup != found->popup.get()) {
            if (!rootMenus.contains(popup))
                return FALSE;
            // From here the item owns the popup, so it must no longer count as a root that
            // DestroyMenu could free.
            rootMenus.erase(popup);
            if (found->popup)
                forget(found->popup.get());
            found->popup.reset(popup);
        }
    } else if (found->popup) {
        forget(found->popup.get());
        found->popup.reset();
    }
    // State is replaced, not merged: an item modified without MF_CHECKED loses its check mark.
    found->flags = flags & (kStateFlags | MF_SEPARATOR | MF_POPUP);
    if (!(flags & MF_POPUP)) {
        found->id = (flags & MF_SEPARATOR) ? 0 : static_cast<UINT>(newId);
    }
    found->text = (flags & MF_SEPARATOR) || !text ? L"" : text;
    return TRUE;
}

BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info)
{
    if (!info)
        return FALSE;
    std::lock_guard lock(menuMutex);
    MenuItem* found = findItem(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!found)
        return FALSE;
    // MFT_SEPARATOR and MF_SEPARATOR are both 0x800, so the type bit fits the flags unchanged.
    if (info->fMask & (MIIM_FTYPE | MIIM_TYPE))
        found->flags = (found->flags & ~MF_SEPARATOR) | (info->fType & MFT_SEPARATOR);
    // Tests the flags as just updated, so an item turned into a separator by this call takes no
    // text.
    if ((info->fMask & (MIIM_STRING | MIIM_TYPE)) && !(found->flags & MF_SEPARATOR))
        found->text = info->dwTypeData ? info->dwTypeData : L"";
    if (info->fMask & MIIM_ID)
        found->id = info->wID;
    if (info->fMask & MIIM_STATE)
        found->flags = (found->flags & ~kStateFlags) | (info->fState & kStateFlags);
    return TRUE;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT enable)
{
    return changeState(menu, item, enable, MF_GRAYED | MF_DISABLED);
}

UINT CheckMenuItem(HMENU menu, UINT item, UINT check) { return changeState(menu, item, check, MF_CHECKED); }

BOOL DestroyMenu(HMENU menu)
{
    std::lock_guard lock(menuMutex);
    if (!rootMenus.contains(menu))
        return FALSE;
    rootMenus.erase(menu);
    // Must precede the delete, which frees the popups through their owning items.
    forget(menu);
    delete menu;
    return TRUE;
}
