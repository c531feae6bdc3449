// The right-click menus of segment labels and placed bars as a user meets them: right-click the
// object, see the items in the application's language, choose one and the translated command runs
// for that object; without the data module the menus keep their own wording and send the global
// command names.
#include "ObjectsSessionTest.h"

#include "ed/ContextMenus.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxDynamicLinker.h"

#include <regex>
#include <vector>

namespace {

class ContextMenuEndToEndTest : public ObjectsSessionTest {
protected:
    // Local names of the commands the menus send, and the prompt whose keywords switch the bending
    // radii off and on (both belong to the position commands' texts).
    void SetUp() override
    {
        ObjectsSessionTest::SetUp();
        folder.exec("databases/Translation.db3",
                    "INSERT INTO tbl_ApplCommands (tid, german, english) VALUES"
                    " ('LENGTHORIGIN', 'TEXTURSPRUNG', 'TEXTORIGIN'), ('SHOWBENDING', 'BIEGERADIEN', 'BENDRADII');"
                    "CREATE TABLE tbl_CommandText_009 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);");
        setBendingPrompt("Biegeradien [Ohne/Mit] <Mit>:", "Bending radii [Without/With] <With>:");
    }

    void setBendingPrompt(const std::string& german, const std::string& english)
    {
        folder.exec("databases/Translation.db3", "INSERT OR REPLACE INTO tbl_CommandText_009 VALUES ('035', '" +
                                                     german + "', '" + english + "');");
    }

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
    EXPECT_EQ(count(L"Command: TEXTURSPRUNG\n"), 1) << text();
    EXPECT_EQ(count(L"LENGTHORIGIN for " + label + L"\n"), 1) << text();
}

TEST_F(ContextMenuEndToEndTest, APlacedBarsMenuSendsShowBendingWithTheKeywordOfEachItem)
{
    startWithAllModules();
    const std::wstring placed = placedBar();
    ASSERT_FALSE(placed.empty()) << text();
    ASSERT_TRUE(run(L"menu handle " + placed + L" 32890\nmenu handle " + placed + L" 32891\n")) << session->error();
    EXPECT_EQ(count(L"SHOWBENDING \"Ohne\" for " + placed), 1) << text();
    EXPECT_EQ(count(L"SHOWBENDING \"Mit\" for " + placed), 1) << text();
    EXPECT_EQ(count(L"Command: BIEGERADIEN\n"), 2) << text();
}

TEST_F(ContextMenuEndToEndTest, InEnglishTheItemsAndCommandsAreEnglish)
{
    folder.exec("system/kobar.db3", "UPDATE tbl_System SET sysValue = '1' WHERE sysName = 'ApplLang';");
    startWithAllModules();
    expectMenus({L"Text back to origin"}, {L"without bending radii", L"with bending radii"});
    const std::wstring placed = placedBar();
    ASSERT_FALSE(placed.empty()) << text();
    ASSERT_TRUE(run(L"menu handle " + placed + L" 32891\n")) << session->error();
    EXPECT_EQ(count(L"Command: BENDRADII\n"), 1) << text();
    EXPECT_EQ(count(L"SHOWBENDING \"With\" for " + placed), 1) << text();
}

// The keywords belong to the command: a prompt that does not offer exactly two sends nothing.
TEST_F(ContextMenuEndToEndTest, APlacedBarsMenuSendsNothingWithoutTwoKeywords)
{
    const std::vector<std::pair<std::string, std::string>> prompts = {
        {"Biegeradien [Ohne/Mit/Auto]:", "Bending radii [Without/With/Auto]:"},
        {"Biegeradien:", "Bending radii:"},
        {"Biegeradien [Ohne:", "Bending radii [Without:"},
    };
    for (const auto& [german, english] : prompts) {
        SCOPED_TRACE(german);
        setBendingPrompt(german, english);
        startWithAllModules();
        const std::wstring placed = placedBar();
        ASSERT_FALSE(placed.empty()) << text();
        ASSERT_TRUE(run(L"menu handle " + placed + L" 32890\nmenu handle " + placed + L" 32891\n"))
            << session->error();
        EXPECT_EQ(count(L"SHOWBENDING"), 0) << text();
        stop();
    }
}

TEST_F(ContextMenuEndToEndTest, WithoutTheDataModuleTheMenusKeepTheirWordingAndSendGlobalNames)
{
    start({L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest"});
    expectMenus({L"Text auf Ursprung"}, {L"ohne Biegeradien", L"mit Biegeradien"});
    const std::wstring label = segmentLabel();
    ASSERT_FALSE(label.empty()) << text();
    ASSERT_TRUE(run(L"menu handle " + label + L" 32895\n")) << session->error();
    EXPECT_EQ(count(L"Command: _LENGTHORIGIN\n"), 1) << text();
    EXPECT_EQ(count(L"LENGTHORIGIN for " + label + L"\n"), 1) << text();
    // Without the service there are no keywords to send.
    const std::wstring placed = placedBar();
    ASSERT_FALSE(placed.empty()) << text();
    ASSERT_TRUE(run(L"menu handle " + placed + L" 32891\n")) << session->error();
    EXPECT_EQ(count(L"SHOWBENDING"), 0) << text();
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
