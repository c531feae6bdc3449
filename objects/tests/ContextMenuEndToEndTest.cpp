// The right-click menus of segment labels and placed bars as a user meets them: right-click the
// object, see the items in the application's language, choose one and the command runs for that
// object, typed by its global name; without the data module the menus keep their own wording.
#include "ObjectsSessionTest.h"

#include "ed/ContextMenus.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxDynamicLinker.h"

#include <regex>
#include <vector>

namespace {

class ContextMenuEndToEndTest : public ObjectsSessionTest {
protected:
    static std::wstring handleAfter(const std::wstring& lines, const std::wstring& what)
    {
        std::wsmatch made;
        return std::regex_search(lines, made, std::wregex(what + L" ([0-9A-F]+) made")) ? made[1].str() : L"";
    }

    // The handle of the first segment label of a straight bar.
    std::wstring segmentLabel()
    {
        if (!run(L"TESTBAR\n0,0\n1000,0\n\n10\n"))
            return L"";
        if (!run(L"TESTLABELS\nhandle " + handleAfter(text(), L"Bar") + L"\n50\n"))
            return L"";
        std::wsmatch labelled;
        const std::wstring lines = text();
        return std::regex_search(lines, labelled, std::wregex(L"labelled with segment labels ([0-9A-F]+)"))
                   ? labelled[1].str()
                   : L"";
    }

    // The handle of a placed bar of an L-shape.
    std::wstring placedBar()
    {
        if (!run(L"TESTBARSHAPE\n0\n0,0\n1000,0\n1000,500\n\nTESTPLACEBAR\npick 500,0\n0,2000\n0\n"))
            return L"";
        return handleAfter(text(), L"Placed bar");
    }

    // The items the host shows when a segment label and a placed bar are right-clicked.
    static void expectMenus(const std::vector<std::wstring>& label, const std::vector<std::wstring>& placed)
    {
        EXPECT_EQ(ContextMenus::instance().shownItems(acrxFindClass(L"QZTRPosLaenge"), {}), label);
        EXPECT_EQ(ContextMenus::instance().shownItems(acrxFindClass(L"QZTRPosVerlegt"), {}), placed);
    }
};

TEST_F(ContextMenuEndToEndTest, ASegmentLabelsMenuSendsLengthOriginForTheLabel)
{
    startWithAllModules();
    expectMenus({L"Text auf Ursprung"}, {L"ohne Biegeradien", L"mit Biegeradien"});
    const std::wstring label = segmentLabel();
    ASSERT_FALSE(label.empty()) << text();
    ASSERT_TRUE(run(L"menu handle " + label + L" 32895\n")) << session->error();
    EXPECT_EQ(count(L"Command: _LENGTHORIGIN\n"), 1) << text();
    EXPECT_EQ(count(L"LENGTHORIGIN for " + label + L"\n"), 1) << text();
}

// The menus type the global names and keywords, which run whatever the translation calls them.
TEST_F(ContextMenuEndToEndTest, APlacedBarsMenuSendsShowBendingWithTheGlobalKeywordOfEachItem)
{
    startWithAllModules();
    const std::wstring placed = placedBar();
    ASSERT_FALSE(placed.empty()) << text();
    ASSERT_TRUE(run(L"menu handle " + placed + L" 32890\nmenu handle " + placed + L" 32891\n")) << session->error();
    EXPECT_EQ(count(L"SHOWBENDING \"_Off\" for " + placed), 1) << text();
    EXPECT_EQ(count(L"SHOWBENDING \"_On\" for " + placed), 1) << text();
    EXPECT_EQ(count(L"Command: _SHOWBENDING\n"), 2) << text();
}

// Each distribution's menu sends its commands, the offset ones with the global keyword of the
// item, for the right-clicked distribution.
TEST_F(ContextMenuEndToEndTest, TheDistributionsMenusSendTheirCommandsForTheDistribution)
{
    startWithAllModules();
    EXPECT_EQ(ContextMenus::instance().shownItems(acrxFindClass(L"QZTRAusRand"), {}),
              (std::vector<std::wstring>{L"Betondeckung", L"", L"Randeisen eingerückt", L"Randeisen normal", L"",
                                         L"Delta spiegeln", L"Delta wechseln"}));
    EXPECT_EQ(ContextMenus::instance().shownItems(acrxFindClass(L"QZTRAusRaster"), {}),
              (std::vector<std::wstring>{L"Randeisen eingerückt", L"Randeisen normal", L"", L"Delta spiegeln",
                                         L"Delta wechseln"}));
    EXPECT_EQ(ContextMenus::instance().shownItems(acrxFindClass(L"QZTRAusSchnitt"), {}),
              std::vector<std::wstring>{L"Seite wechseln"});
    EXPECT_EQ(ContextMenus::instance().shownItems(acrxFindClass(L"QZTRAusLinie"), {}),
              std::vector<std::wstring>{L"Versatz"});
    struct Item {
        const wchar_t* kind;
        int id;
        const wchar_t* sent;
    };
    for (const Item& item : {Item{L"Edge", 32920, L"BORDERCOVER for"}, Item{L"Edge", 32921, L"BORDEROFFSET \"_Indented\" for"},
                             Item{L"Edge", 32922, L"BORDEROFFSET \"_Normal\" for"}, Item{L"Edge", 32923, L"MIRRORVARIANT for"},
                             Item{L"Edge", 32924, L"CHANGEVARIANT for"}, Item{L"Grid", 32910, L"RASTERIZEOFFSET \"_Indented\" for"},
                             Item{L"Grid", 32911, L"RASTERIZEOFFSET \"_Normal\" for"}, Item{L"Grid", 32912, L"MIRRORVARIANT for"},
                             Item{L"Grid", 32913, L"CHANGEVARIANT for"}, Item{L"Section", 32710, L"POSCUTSIDE for"},
                             Item{L"ArcSection", 32710, L"POSCUTSIDE for"}, Item{L"ArcEdge", 32921, L"BORDEROFFSET \"_Indented\" for"},
                             Item{L"Line", 32750, L"BARSINGLEOFFSET for"}}) {
        SCOPED_TRACE(item.kind + std::to_wstring(item.id));
        ASSERT_TRUE(run(std::wstring(L"TESTDISTRIBUTION\n") + item.kind + L"\n0,0\n")) << session->error();
        const std::wstring made = after(L"Distribution ");
        const std::wstring distribution = made.substr(0, made.find(L' '));
        ASSERT_TRUE(run(L"menu handle " + distribution + L" " + std::to_wstring(item.id) + L"\n")) << session->error();
        EXPECT_EQ(count(std::wstring(item.sent) + L" " + distribution), 1) << text();
    }
}

TEST_F(ContextMenuEndToEndTest, InEnglishTheItemsAreEnglishAndTheCommandsTheSame)
{
    folder.exec("system/kobar.db3", "UPDATE tbl_System SET sysValue = '1' WHERE sysName = 'ApplLang';");
    startWithAllModules();
    expectMenus({L"Text back to origin"}, {L"without bending radii", L"with bending radii"});
    EXPECT_EQ(ContextMenus::instance().shownItems(acrxFindClass(L"QZTRAusRand"), {}),
              (std::vector<std::wstring>{L"Concrete cover", L"", L"Edge bars indented", L"Edge bars normal", L"",
                                         L"Mirror variable lengths", L"Change variable lengths"}));
    const std::wstring placed = placedBar();
    ASSERT_FALSE(placed.empty()) << text();
    ASSERT_TRUE(run(L"menu handle " + placed + L" 32891\n")) << session->error();
    EXPECT_EQ(count(L"Command: _SHOWBENDING\n"), 1) << text();
    EXPECT_EQ(count(L"SHOWBENDING \"_On\" for " + placed), 1) << text();
}

TEST_F(ContextMenuEndToEndTest, WithoutTheDataModuleTheMenusKeepTheirWordingAndSendTheSameCommands)
{
    start({L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest"});
    ASSERT_TRUE(useMenuStandIns()) << session->error();
    expectMenus({L"Text auf Ursprung"}, {L"ohne Biegeradien", L"mit Biegeradien"});
    const std::wstring label = segmentLabel();
    ASSERT_FALSE(label.empty()) << text();
    ASSERT_TRUE(run(L"menu handle " + label + L" 32895\n")) << session->error();
    EXPECT_EQ(count(L"Command: _LENGTHORIGIN\n"), 1) << text();
    EXPECT_EQ(count(L"LENGTHORIGIN for " + label + L"\n"), 1) << text();
    const std::wstring placed = placedBar();
    ASSERT_FALSE(placed.empty()) << text();
    ASSERT_TRUE(run(L"menu handle " + placed + L" 32891\n")) << session->error();
    EXPECT_EQ(count(L"SHOWBENDING \"_On\" for " + placed), 1) << text();
}

TEST_F(ContextMenuEndToEndTest, UnloadingTheObjectModuleTakesItsMenusBack)
{
    startWithAllModules();
    std::vector<std::pair<AcRxClass*, AcEdUIContext*>> installed;
    for (const wchar_t* name : {L"QZTRPosLaenge", L"QZTRPosVerlegt"}) {
        AcRxClass* objects = acrxFindClass(name);
        installed.emplace_back(objects, ContextMenus::instance().find(objects));
        ASSERT_NE(installed.back().second, nullptr) << name;
    }
    ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"KOBAR_ObjectsTest", false));
    ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"KOBAR_ObjectsDB", false)) << acrxDynamicLinker->lastError();
    // The host no longer knows the menus: there is nothing left to remove.
    for (const auto& [objects, menu] : installed)
        EXPECT_FALSE(ContextMenus::instance().remove(objects, menu));
}

} // namespace
