// The shared right-click menu of the module's objects, shown through a menu of the test's own:
// its texts come from the service when there is one, its items send their translated commands,
// and unloading the module takes it back from the host with every protocol extension.
#include "ObjectContextMenu.h"
#include "HostInstallations.h"
#include "ObjectsModuleFixture.h"
#include "ObjectsModuleResources.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosVerlegt.h"

#include "ap/AcApDocManager.h"
#include "db/AcDbLine.h"
#include "ed/ContextMenus.h"
#include "ed/commands/AcDbMatchProperties.h"
#include "mfc/Resources.h"

#include <vector>

namespace {

constexpr UINT kTestMenu = 990;
constexpr UINT kOriginItem = 32895;
constexpr UINT kPlainItem = 32890;
constexpr UINT kNestedItem = 32891;

class ObjectContextMenus : public ObjectsModuleFixture {
protected:
    void SetUp() override
    {
        ObjectsModuleFixture::SetUp();
        // The resource texts are only the fall-back wording.
        registerMenuTemplate(objectsModuleInstance(),
                             {kTestMenu,
                              {{L"Test",
                                0,
                                {{L"Resource origin", kOriginItem, {}},
                                 {L"Resource plain", kPlainItem, {}},
                                 {L"Resource nested", 0, {{L"Resource bending", kNestedItem, {}}}}}}}});
        CommandRunner::instance().addHostCommand(L"LENGTHORIGIN", 0, [this] { ++originRuns_; });
        CommandRunner::instance().addHostCommand(L"SHOWBENDING", 0, [this] { ++bendingRuns_; });
        ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    }

    void TearDown() override
    {
        acDocManager->closeAll();
        CommandRunner::instance().removeHostCommand(L"LENGTHORIGIN");
        CommandRunner::instance().removeHostCommand(L"SHOWBENDING");
        unregisterResources(objectsModuleInstance());
        ObjectsModuleFixture::TearDown();
    }

    static void installTestMenu()
    {
        installContextMenu(AcDbLine::desc(),
                           std::make_unique<ObjectContextMenu>(
                               kTestMenu,
                               std::vector<ContextMenuItem>{{kOriginItem, 131, L"LENGTHORIGIN"}, {kPlainItem, 121}},
                               std::vector<ContextMenuTitle>{{2, 122}}),
                           nullptr);
    }

    // The texts of the menu the host shows for the class: its items and the titles of its popups.
    static std::vector<std::wstring> shownTexts(const AcRxClass* forClass = AcDbLine::desc())
    {
        AcEdUIContext* menu = ContextMenus::instance().find(forClass);
        EXPECT_NE(menu, nullptr);
        if (menu == nullptr)
            return {};
        auto popup = static_cast<HMENU>(menu->getMenuContext(forClass, {}));
        std::vector<std::wstring> texts;
        for (int position = 0; position < GetMenuItemCount(popup); ++position) {
            wchar_t text[64] = L"";
            GetMenuStringW(popup, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
            texts.push_back(text);
        }
        return texts;
    }

    // Chooses the item for a selected object of the class and runs what it sent to the command line.
    void choose(UINT item, const AcRxClass* forClass = AcDbLine::desc())
    {
        EXPECT_EQ(ContextMenus::instance().choose(forClass, {}, item), L"");
        script({});
    }

    int originRuns_ = 0;
    int bendingRuns_ = 0;
};

TEST_F(ObjectContextMenus, ShowTheServicesTextsAndSendTheTranslatedCommand)
{
    ASSERT_TRUE(load(L"KOBAR_DataDB"));
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    ASSERT_NE(service(), nullptr);
    installTestMenu();
    const std::vector<std::wstring> expected = {L"Text auf Ursprung", L"ohne Biegeradien", L"mit Biegeradien"};
    EXPECT_EQ(shownTexts(), expected);
    choose(kOriginItem);
    EXPECT_EQ(originRuns_, 1);
    // An item without a command of its own sends nothing.
    choose(kPlainItem);
    choose(kNestedItem);
    EXPECT_EQ(originRuns_, 1);
}

TEST_F(ObjectContextMenus, WithoutTheDataModuleShowTheResourceTextsAndSendTheGlobalCommand)
{
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    ASSERT_EQ(service(), nullptr);
    installTestMenu();
    const std::vector<std::wstring> expected = {L"Resource origin", L"Resource plain", L"Resource nested"};
    EXPECT_EQ(shownTexts(), expected);
    choose(kOriginItem);
    EXPECT_EQ(originRuns_, 1);
}

// The module's own menus, for the classes it has: segment labels send LENGTHORIGIN; placed bars send
// SHOWBENDING with a keyword of its prompt, and nothing while the position commands' texts with
// that prompt are not there.
TEST_F(ObjectContextMenus, SegmentLabelsAndPlacedBarsHaveTheirMenus)
{
    ASSERT_TRUE(load(L"KOBAR_DataDB"));
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    EXPECT_EQ(shownTexts(QZTRPosLaenge::desc()), std::vector<std::wstring>{L"Text auf Ursprung"});
    choose(kTextToOriginItem, QZTRPosLaenge::desc());
    EXPECT_EQ(originRuns_, 1);
    const std::vector<std::wstring> placed = {L"ohne Biegeradien", L"mit Biegeradien"};
    EXPECT_EQ(shownTexts(QZTRPosVerlegt::desc()), placed);
    choose(kWithoutBendingRadiiItem, QZTRPosVerlegt::desc());
    choose(kWithBendingRadiiItem, QZTRPosVerlegt::desc());
    EXPECT_EQ(bendingRuns_, 0);
}

TEST_F(ObjectContextMenus, UnloadingTheModuleTakesItsMenusAndExtensionsBack)
{
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    ASSERT_EQ(ContextMenus::instance().count(), 2u);
    installTestMenu();
    installProtocolExtension(AcDbLine::desc(), AcDbMatchProperties::desc(), std::make_unique<AcRxObject>());
    ASSERT_NE(ContextMenus::instance().find(AcDbLine::desc()), nullptr);
    ASSERT_NE(AcDbLine::desc()->getX(AcDbMatchProperties::desc()), nullptr);
    ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"KOBAR_ObjectsDB", false));
    EXPECT_EQ(ContextMenus::instance().find(AcDbLine::desc()), nullptr);
    EXPECT_EQ(AcDbLine::desc()->getX(AcDbMatchProperties::desc()), nullptr);
    // The menus of its own classes went with it.
    EXPECT_EQ(ContextMenus::instance().count(), 0u);
}

} // namespace
