/*
 * Keeps a menu context for each registered class and acts as the user would on its menu, choosing
 * an item by id or reading the item texts. Both ways look the context up with find, ask it for the
 * menu and call OnUpdateMenu before reading the items, so that the context can still adjust them.
 * The map does not own the contexts: remove one before it is destroyed.
 */
#include "ed/ContextMenus.h"

#include "ed/AcEdUIContext.h"
#include "mfc/Menu.h"
#include "rx/AcRxClass.h"

ContextMenus& ContextMenus::instance()
{
    static ContextMenus menus;
    return menus;
}

bool ContextMenus::add(const AcRxClass* classObject, AcEdUIContext* context)
{
    if (classObject == nullptr || context == nullptr)
        return false;
    menus_[classObject] = context;
    return true;
}

bool ContextMenus::remove(const AcRxClass* classObject, AcEdUIContext* context)
{
    auto found = menus_.find(classObject);
    // A context that another has since replaced cannot remove its successor's entry.
    if (found == menus_.end() || found->second != context)
        return false;
    menus_.erase(found);
    return true;
}

AcEdUIContext* ContextMenus::find(const AcRxClass* classObject) const
{
    for (const AcRxClass* c = classObject; c != nullptr; c = c->myParent()) {
        auto found = menus_.find(c);
        if (found != menus_.end())
            return found->second;
    }
    return nullptr;
}

namespace {

bool menuHasItem(HMENU menu, UINT itemId)
{
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        // GetMenuItemID gives -1 for an item that opens a popup, so the items inside are found
        // through the submenu.
        if (GetMenuItemID(menu, i) == itemId)
            return true;
        if (HMENU popup = GetSubMenu(menu, i); popup != nullptr && menuHasItem(popup, itemId))
            return true;
    }
    return false;
}

} // namespace

std::wstring ContextMenus::choose(const AcRxClass* classObject, const AcDbObjectIdArray& selectedIds, UINT itemId)
{
    AcEdUIContext* context = find(classObject);
    if (context == nullptr)
        return std::wstring(L"no right-click menu for ") + (classObject ? classObject->name() : L"this object");
    auto menu = static_cast<HMENU>(context->getMenuContext(classObject, selectedIds));
    // classObject is not null from here on, since find answers null for a null class.
    if (menu == nullptr)
        return L"the right-click menu of " + std::wstring(classObject->name()) + L" gives no menu";
    context->OnUpdateMenu();
    if (!menuHasItem(menu, itemId))
        return L"the right-click menu of " + std::wstring(classObject->name()) + L" has no item " +
               std::to_wstring(itemId);
    context->onCommand(itemId);
    return {};
}

std::vector<std::wstring> ContextMenus::shownItems(const AcRxClass* classObject, const AcDbObjectIdArray& selectedIds)
{
    AcEdUIContext* context = find(classObject);
    auto menu = context != nullptr ? static_cast<HMENU>(context->getMenuContext(classObject, selectedIds)) : nullptr;
    if (menu == nullptr)
        return {};
    context->OnUpdateMenu();
    std::vector<std::wstring> items;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const auto item = static_cast<UINT>(position);
        // The first call gives the length without the terminator, the second needs room for it:
        // "Copy" gives 4 and is read with 5.
        std::wstring text(static_cast<size_t>(GetMenuStringW(menu, item, nullptr, 0, MF_BYPOSITION)), L'\0');
        GetMenuStringW(menu, item, text.data(), static_cast<int>(text.size()) + 1, MF_BYPOSITION);
        items.push_back(std::move(text));
    }
    return items;
}
