/*
 * Loads menus from templates registered under two module handles, changes and reads their items,
 * and checks who owns what. Both modules use the menu id 101, so the first text of a loaded menu
 * shows which module it came from. The resource handle is global state, set before each test and
 * reset after it.
 */
#include "mfc/CMenu.h"
#include "mfc/Resources.h"

#include <gtest/gtest.h>

namespace {

const auto kLabels = reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(0x6000));
const auto kShapes = reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(0x7000));

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two modules with a menu 101 each: the current resource module's is found.
        registerMenuTemplate(kLabels, {101,
                                       {{L"Context",
                                         0,
                                         {{L"Edit label", 32890, {}},
                                          {nullptr, 0, {}},
                                          {L"Move text", 32891, {}},
                                          {L"More", 0, {{L"Hide", 32895, {}}}}}}}});
        registerMenuTemplate(kShapes, {101, {{L"Shapes", 0, {{L"Flip", 40001, {}}}}}});
        AfxSetResourceHandle(kLabels);
    }
    void TearDown() override
    {
        // Reset before the templates go, so the current handle does not name a module without
        // resources.
        AfxSetResourceHandle(nullptr);
        unregisterResources(kLabels);
        unregisterResources(kShapes);
    }
};

TEST_F(MenuTest, LoadTheFirstPopupAndReplaceItemTexts)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(101));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(4u, popup->GetMenuItemCount());
    EXPECT_EQ(32890u, popup->GetMenuItemID(0));
    EXPECT_EQ(0u, popup->GetMenuItemID(1));          // separator
    // An item that opens a popup has no command id and gives -1 as unsigned, the same value as a
    // position past the end.
    EXPECT_EQ(0xFFFFFFFFu, popup->GetMenuItemID(3)); // popup
    EXPECT_EQ(0xFFFFFFFFu, popup->GetMenuItemID(9));

    // Translated texts replace the fall-back ones, by position and by command id (also inside a
    // nested popup); separators stay.
    for (UINT position = 0; position < popup->GetMenuItemCount(); ++position) {
        const UINT id = popup->GetMenuItemID(static_cast<int>(position));
        // Skips separators (0) and popups (0xFFFFFFFF). Replacing "More" as a plain string would
        // cost it its submenu.
        if (id != 0 && id != 0xFFFFFFFF) {
            EXPECT_TRUE(popup->ModifyMenu(position, MF_BYPOSITION | MF_STRING, id, (L"Text " + std::to_wstring(id)).c_str()));
        }
    }
    // The item sits inside "More". A search by command id descends into nested popups, so the call
    // can be made on the outer one.
    EXPECT_TRUE(popup->ModifyMenu(32895, MF_BYCOMMAND | MF_STRING, 32895, L"Ausblenden"));
    MENUITEMINFO info{};
    info.cbSize = sizeof info;
    // Only the text is marked as valid, so id and state of the item stay as they are.
    info.fMask = MIIM_STRING;
    wchar_t text[] = L"Beschriftung ändern";
    info.dwTypeData = text;
    // FALSE means that 32890 is a command id and not a position.
    EXPECT_TRUE(popup->SetMenuItemInfo(32890, &info, FALSE));

    CString read;
    EXPECT_EQ(19, popup->GetMenuString(0, read, MF_BYPOSITION));
    EXPECT_EQ(CString(L"Beschriftung ändern"), read);
    popup->GetMenuString(32891, read, MF_BYCOMMAND);
    EXPECT_EQ(CString(L"Text 32891"), read);
    popup->GetMenuString(1, read, MF_BYPOSITION);
    EXPECT_TRUE(read.IsEmpty());
    popup->GetSubMenu(3)->GetMenuString(0, read, MF_BYPOSITION);
    EXPECT_EQ(CString(L"Ausblenden"), read);
    EXPECT_FALSE(popup->ModifyMenu(4711, MF_BYCOMMAND | MF_STRING, 4711, L"x"));

    // Returns the previous state, and 0 stands for enabled.
    EXPECT_EQ(0u, popup->EnableMenuItem(32891, MF_BYCOMMAND | MF_GRAYED));
    EXPECT_EQ(MF_GRAYED, popup->GetMenuState(32891, MF_BYCOMMAND) & MF_GRAYED);

    // A popup belongs to its menu: only the menu itself can be destroyed.
    const HMENU popupHandle = popup->GetSafeHmenu();
    EXPECT_FALSE(::DestroyMenu(popupHandle));
    EXPECT_TRUE(menu.DestroyMenu());
    EXPECT_EQ(-1, ::GetMenuItemCount(popupHandle));
    EXPECT_FALSE(menu.DestroyMenu());
}

TEST_F(MenuTest, TheCurrentResourceModuleComesFirst)
{
    CString text;
    {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(101));
        menu.GetMenuString(0, text, MF_BYPOSITION);
        EXPECT_EQ(CString(L"Context"), text);
    }
    // The handle is consulted when a menu is loaded, so changing it affects only the next
    // LoadMenu.
    AfxSetResourceHandle(kShapes);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(101));
    menu.GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(CString(L"Shapes"), text);
    CMenu missing;
    EXPECT_FALSE(missing.LoadMenu(999));
}

TEST_F(MenuTest, AMenuLoadedFromAModuleIsThatModulesOwn)
{
    // kLabels is the current resource module throughout, so the kShapes round shows that an
    // explicit module wins over it.
    for (HINSTANCE module : {kShapes, kLabels}) {
        HMENU menu = LoadMenuW(module, MAKEINTRESOURCE(101));
        ASSERT_NE(menu, nullptr);
        CString text;
        CMenu::FromHandle(menu)->GetMenuString(0, text, MF_BYPOSITION);
        EXPECT_EQ(CString(module == kShapes ? L"Shapes" : L"Context"), text);
        // The handle from LoadMenuW is owned by the caller. FromHandle only wraps it, so it has to
        // be destroyed here.
        DestroyMenu(menu);
    }
}

} // namespace
