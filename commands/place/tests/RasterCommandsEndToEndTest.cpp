// The free grid distribution commands as the engineer uses them: POSRASTERFREE lays bars across a
// grid line between two points for a position's segment length and opens the grid dialog, which
// writes every change at once; its keyword and EDITRASTER edit an existing grid; Cancel takes the
// whole command back; RASTERIZEOFFSET indents the edge bars of a selection.
#include "BarRowRecord.h"
#include "PlaceSessionTest.h"

namespace {

std::wstring wide(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

class RasterCommandsEndToEndTest : public PlaceSessionTest {
protected:
    void startWithPosition()
    {
        startPlace();
        ASSERT_TRUE(createPositionOne()) << session->error() << text();
    }
    // A grid line of 1000 mm (the drawing is in centimetres) for the position's straight segment.
    std::wstring posRasterFree() const
    {
        return L"_POSRASTERFREE\n0,-500\n100,-500\nhandle " + wide(objects("QZTRPosLaenge").at(2).handle) + L"\n";
    }
    BarRowRecord grid() const { return BarRowRecord(objects("QZTRAusRasterFrei").at(0)); }
    std::wstring gridHandle() const { return wide(objects("QZTRAusRasterFrei").at(0).handle); }
};

// The worked example across a grid line: 8 bars, 7 once the first is hidden.
TEST_F(RasterCommandsEndToEndTest, AGridLineGivesEightBarsAndHidingTheFirstLeavesSeven)
{
    startWithPosition();
    ASSERT_TRUE(run(posRasterFree() + L"dialog 117\nset 223 0\nset 226 99\nok\n")) << session->error() << text();
    ASSERT_EQ(objects("QZTRAusRasterFrei").size(), 1u) << text();
    const std::vector<std::pair<std::string, std::string>> created = {
        {"startPoint", "0 -500 0"},
        {"endPoint", "100 -500 0"},
        {"grid", "150"},
        {"mode", "0"},
        {"sideDis1", "0"},
        {"sideDis2", "0"},
        {"singleIndex", "8"},
        {"distance", "0"},
        {"posLaenge", objects("QZTRPosLaenge").at(2).handle},
        {"posHeraus", onlyHandle("QZTRPosHeraus")}};
    for (const auto& [name, value] : created)
        EXPECT_EQ(grid().field(name), value) << name;
    const std::vector<std::string> links = objects("QZTRPosHerausReact").at(0).values;
    EXPECT_NE(std::find(links.begin(), links.end(), "SoftPointerId " + objects("QZTRAusRasterFrei").at(0).handle),
              links.end());

    // The keyword at the first point edits an existing grid.
    ASSERT_TRUE(run(L"_POSRASTERFREE\n_Edit\nhandle " + gridHandle() + L"\ndialog 117\nuncheck 251\nok\n"))
        << session->error() << text();
    EXPECT_EQ(objects("QZTRAusRasterFrei").size(), 1u);
    EXPECT_EQ(grid().field("showStart"), "0");
    EXPECT_EQ(grid().field("singleIndex"), "7");

    ASSERT_TRUE(saveAndReopen("grid")) << session->error();
    EXPECT_EQ(grid().field("showStart"), "0");
    EXPECT_EQ(grid().field("singleIndex"), "7");
    EXPECT_EQ(grid().field("endPoint"), "100 -500 0");
}

// The second end takes the first end's distance as it is typed, even beyond its own limit; the
// up-down control steps by 5 mm and stops at 0.
TEST_F(RasterCommandsEndToEndTest, TheFirstEndDistanceCarriesTheSecondAndTheStepStopsAtZero)
{
    startWithPosition();
    ASSERT_TRUE(run(posRasterFree() + L"dialog 117\nset 223 99999\nok\n")) << session->error() << text();
    const int first = std::stoi(grid().field("sideDis1"));
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 1000) << "clamped within the grid line";
    EXPECT_EQ(grid().field("sideDis2"), grid().field("sideDis1"));

    ASSERT_TRUE(
        run(L"_EDITRASTER\nhandle " + gridHandle() + L"\ndialog 117\nset 223 3\nset 229 1\nset 230 1\nset 230 0\nok\n"))
        << session->error() << text();
    EXPECT_EQ(grid().field("sideDis1"), "0") << "3 counts as 5 before the step takes 5 off";
    EXPECT_EQ(grid().field("sideDis2"), "5") << "a step down adds 5";
}

TEST_F(RasterCommandsEndToEndTest, CancelLeavesEveryObjectAsItWas)
{
    startWithPosition();
    const std::string empty = dump();
    ASSERT_TRUE(run(posRasterFree() + L"dialog 117\nset 223 100\ncancel\n")) << session->error();
    EXPECT_EQ(changedSince(empty), "");

    ASSERT_TRUE(run(posRasterFree() + L"dialog 117\nok\n")) << session->error();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_EDITRASTER\nhandle " + gridHandle() +
                    L"\ndialog 117\nset 223 120\nclick 233\nclick 254\nclick 245\nok\n120\ndialog 117\n"
                    L"click 253\ncancel\n"))
        << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
}

TEST_F(RasterCommandsEndToEndTest, RasterizeOffsetIndentsTheEdgeBarsOfTheSelection)
{
    startWithPosition();
    ASSERT_TRUE(run(posRasterFree() + L"dialog 117\nok\n")) << session->error();
    const std::wstring selectGrid = L"handle " + gridHandle() + L"\n\n";
    ASSERT_TRUE(run(L"_RASTERIZEOFFSET\n_Indented\n" + selectGrid)) << session->error() << text();
    EXPECT_EQ(grid().field("offsetDiam"), "1");
    ASSERT_TRUE(run(L"_RASTERIZEOFFSET\n\n" + selectGrid)) << session->error();
    EXPECT_EQ(grid().field("offsetDiam"), "0");
    ASSERT_TRUE(run(L"_MIRRORVARIANT\n" + selectGrid)) << session->error();
    EXPECT_EQ(grid().field("deltaMode"), "1");
}

// The pick of the grid to edit asks again after Enter, a miss or another object, and ends when
// the input does.
TEST_F(RasterCommandsEndToEndTest, TheGridPickEndsWhenTheInputDoes)
{
    startWithPosition();
    const std::string before = dump();
    EXPECT_FALSE(run(L"_POSRASTERFREE\n_Edit\n\npick 500,-3000\nhandle " + wide(onlyHandle("QZTRBezHeraus")) + L"\n"));
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), 1) << text();
    EXPECT_EQ(count(L"Das gewählte Objekt ist keine freie Rasterverteilung."), 1) << text();
    EXPECT_EQ(count(L"Freie Rasterverteilung wählen: "), 4) << text();
    EXPECT_EQ(changedSince(before), "");
}

} // namespace
