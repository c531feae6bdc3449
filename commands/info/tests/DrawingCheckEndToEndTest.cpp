// DWGCHECK as the engineer uses it: the report of positions without pieces, straight bars entered
// twice and unlabelled placed bars, the choice and tolerance kept in the drawing, the unlabelled
// bars coloured red and given their colour back once labelled.
#include "InfoSessionTest.h"

#include "ShownMessageBoxes.h"

#include <sstream>

namespace {

const std::wstring kDashes = L"---------------------------------";

class DrawingCheckEndToEndTest : public InfoSessionTest {
protected:
    // Positions 3 and 8, straight bars of 2500 and 2510 mm with pieces; 12, bent, without any;
    // 8 also laid once more without a label.
    void drawCheckedPositions(int firstLength = 2500, int secondLength = 2510)
    {
        startInfo();
        ASSERT_TRUE(addBarPosition(3, 0, firstLength, 2)) << session->error() << text();
        ASSERT_TRUE(addBarPosition(8, 100, secondLength, 4)) << session->error() << text();
        ASSERT_TRUE(addBentPosition(12, 200)) << session->error() << text();
        ASSERT_TRUE(addPlacedBar(8, 300)) << session->error() << text();
    }
    // Runs the check with these steps before "Prüfung" and answers what follows.
    bool check(const std::wstring& steps) { return run(L"_DWGCHECK\ndialog 110\n" + steps + L"click 1\nlook 220\ncancel\n"); }
    // The report as the list showed it at the last look.
    std::wstring report() const { return looked(110, 220); }
    static std::wstring reportOf(std::initializer_list<std::wstring> lines)
    {
        std::wstring shown = L"control 220: items";
        bool first = true;
        for (const std::wstring& line : lines) {
            shown += (first ? L" \"" : L", \"") + line + L"\"";
            first = false;
        }
        return shown + L"; selected none";
    }
    // The colour position 8's second use, a single-bar distribution, is filed with.
    std::string distributionColour() const { return entityColour(objects("QZTRAusLinie").back()); }
};

TEST_F(DrawingCheckEndToEndTest, ReportsZeroPiecesIdenticalBarsAndUnlabelledBars)
{
    drawCheckedPositions();
    ASSERT_TRUE(check(L"check 218\ncheck 219\ncheck 221\nset 216 10\n")) << session->error() << text();
    EXPECT_EQ(report(), reportOf({L"Prüfbericht", L"", L"Positionen ohne Stückzahl", kDashes, L"",
                                  L"Stückzahl 0: Position 12", L"", L"> 1 Position(en) ohne Stückzahl", L"",
                                  L"Gleiche gerade Stäbe", kDashes, L"", L"Gleiche Stäbe: Position 3 > 8 : +10mm", L"",
                                  L"> 1 Paar(e) gleicher Stäbe", L"", L"Verlegte Stäbe und Verteilungen ohne Bezeichnung",
                                  kDashes, L"", L"> 1 ohne Bezeichnung, rot markiert", L"", L"Ende der Prüfung"}))
        << text();
    EXPECT_EQ(distributionColour(), "UInt8 3 UInt16 1");
    for (const FiledObject& labelled : objects("QZTRPosVerlegt"))
        EXPECT_EQ(entityColour(labelled), "UInt8 0 UInt16 256") << "a labelled bar keeps its colour";
    EXPECT_EQ(setting("checkMode"), "String \"7\"");
    EXPECT_EQ(setting("checkTolerance"), "String \"10\"");
    const std::string checked = dump();
    ASSERT_TRUE(saveAndReopen("check")) << session->error();
    EXPECT_EQ(dump(), checked);
}

// Only bars of one diameter within the tolerance of each other make a pair, in list order.
TEST_F(DrawingCheckEndToEndTest, IdenticalBarsArePairsOfOneDiameterWithinTheTolerance)
{
    const struct {
        int first;
        int second;
        const wchar_t* tolerance;
        const wchar_t* pair;
    } cases[] = {{2500, 2510, L"9", nullptr}, {2510, 2500, L"10", L"Gleiche Stäbe: Position 3 > 8 : -10mm"},
                 {2500, 2500, L"0", L"Gleiche Stäbe: Position 3 > 8 : 0mm"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tolerance);
        drawCheckedPositions(each.first, each.second);
        ASSERT_TRUE(check(L"uncheck 218\ncheck 219\nuncheck 221\nset 216 " + std::wstring(each.tolerance) + L"\n"))
            << session->error() << text();
        if (each.pair == nullptr)
            EXPECT_NE(report().find(L"Keine gleichen Stäbe."), std::wstring::npos) << report();
        else
            EXPECT_NE(report().find(each.pair), std::wstring::npos) << report();
        stop();
    }
}

TEST_F(DrawingCheckEndToEndTest, ThreeEqualBarsMakeThreePairsAndOtherDiametersNone)
{
    startInfo();
    ASSERT_TRUE(addBarPosition(1, 0, 2000, 1)) << session->error();
    ASSERT_TRUE(addBarPosition(2, 100, 2000, 1)) << session->error();
    ASSERT_TRUE(addBarPosition(3, 200, 2000, 1)) << session->error();
    ASSERT_TRUE(addBarPosition(4, 300, 2000, 1, 10)) << session->error();
    ASSERT_TRUE(check(L"uncheck 218\ncheck 219\nuncheck 221\nset 216 0\n")) << session->error() << text();
    const std::wstring shown = report();
    EXPECT_NE(shown.find(L"\"Gleiche Stäbe: Position 1 > 2 : 0mm\", \"Gleiche Stäbe: Position 1 > 3 : 0mm\", "
                         L"\"Gleiche Stäbe: Position 2 > 3 : 0mm\", \"\", \"> 3 Paar(e) gleicher Stäbe\""),
              std::wstring::npos)
        << shown;
    EXPECT_EQ(shown.find(L"> 4"), std::wstring::npos) << shown;
}

TEST_F(DrawingCheckEndToEndTest, TheChoiceOpensAsStoredAndIsCheckedBeforeItRuns)
{
    // A mode that is no combination of the checks ticks none.
    folder.exec("databases/Appldata.db3", "UPDATE tbl_Dwg_Check SET dataValue = '8' WHERE dataName = 'checkMode'");
    drawCheckedPositions();
    ASSERT_TRUE(run(L"_DWGCHECK\ndialog 110\nlook 218\nlook 219\nlook 221\ncancel\n")) << session->error();
    EXPECT_EQ(looked(110, 218), L"control 218: \"Stückzahl = 0\", unchecked");
    EXPECT_EQ(looked(110, 219), L"control 219: \"Gleiche Stäbe\", unchecked");
    EXPECT_EQ(looked(110, 221), L"control 221: \"Fehlende Markierung / Bezeichnung\", unchecked");
    // No box ticked: the user is told, nothing is reported.
    ASSERT_TRUE(check(L"uncheck 218\nuncheck 219\nuncheck 221\nanswer ok\n")) << session->error() << text();
    ASSERT_FALSE(shownMessageBoxes().empty());
    EXPECT_NE(shownMessageBoxes().back().text.find(infoMessage(3)), std::wstring::npos);
    EXPECT_EQ(report(), L"control 220: items; selected none");
    EXPECT_EQ(setting("checkMode"), "String \"0\"");
    // Stored 0 opens with no box ticked and the tolerance closed.
    ASSERT_TRUE(run(L"_DWGCHECK\ndialog 110\nlook 218\nlook 219\nlook 221\nlook 216\ncancel\n")) << session->error();
    EXPECT_EQ(looked(110, 218), L"control 218: \"Stückzahl = 0\", unchecked");
    EXPECT_EQ(looked(110, 219), L"control 219: \"Gleiche Stäbe\", unchecked");
    EXPECT_NE(looked(110, 216).find(L"disabled"), std::wstring::npos) << looked(110, 216);
    // A tolerance above the largest is taken down to it, and the check runs with it.
    ASSERT_TRUE(check(L"check 219\nanswer ok\nset 216 150\nlook 216\n")) << session->error() << text();
    EXPECT_NE(shownMessageBoxes().back().text.find(infoMessage(2)), std::wstring::npos);
    EXPECT_EQ(looked(110, 216), L"control 216: \"100\"");
    EXPECT_EQ(setting("checkTolerance"), "String \"100\"");
}

TEST_F(DrawingCheckEndToEndTest, ALabelledBarGetsItsFormerColourBack)
{
    startInfo();
    ASSERT_TRUE(addBarPosition(3, 0, 2500, 2)) << session->error() << text();
    // A colour of the user's own, which the check must not lose.
    ASSERT_TRUE(run(L"SETVAR\nCECOLOR\n3\n")) << session->error() << text();
    ASSERT_TRUE(addPlacedBar(3, 300)) << session->error() << text();
    const std::string before = distributionColour();
    ASSERT_NE(before, "UInt8 3 UInt16 1");
    // Twice: the former colour is recorded once, not the red of the first run.
    ASSERT_TRUE(check(L"uncheck 218\nuncheck 219\ncheck 221\n")) << session->error() << text();
    ASSERT_TRUE(check(L"uncheck 218\nuncheck 219\ncheck 221\n")) << session->error() << text();
    EXPECT_EQ(distributionColour(), "UInt8 3 UInt16 1");
    ASSERT_TRUE(saveAndReopen("red")) << session->error();
    const std::string distribution = objects("QZTRAusLinie").back().handle;
    ASSERT_TRUE(run(L"_MARKDASH\nhandle " + std::wstring(distribution.begin(), distribution.end()) + L"\n1050,280\n"))
        << session->error() << text();
    ASSERT_TRUE(check(L"uncheck 218\nuncheck 219\ncheck 221\n")) << session->error() << text();
    EXPECT_NE(report().find(L"Alle verlegten Stäbe und Verteilungen sind bezeichnet."), std::wstring::npos) << report();
    EXPECT_EQ(distributionColour(), before);
}

TEST_F(DrawingCheckEndToEndTest, ADrawingWithoutPositionsOpensNoDialog)
{
    startInfo();
    ASSERT_TRUE(run(L"_DWGCHECK\nanswer ok\n")) << session->error() << text();
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    EXPECT_NE(shownMessageBoxes().front().text.find(infoMessage(1)), std::wstring::npos);
}

} // namespace
