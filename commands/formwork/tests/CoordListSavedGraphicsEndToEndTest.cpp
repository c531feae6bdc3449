// A coordinate list draws the names and places of its points, which it does not hold: what a save
// files for it to show where the modules are missing must follow a point that is moved, renamed or
// taken back by U, though the list itself did not change.
#include "FormworkSessionTest.h"

namespace {

class CoordListSavedGraphicsEndToEndTest : public FormworkSessionTest {};

TEST_F(CoordListSavedGraphicsEndToEndTest, TheSavedListShowsItsPointsAsTheyAre)
{
    startFormwork();
    const std::wstring first = placeCoordPoint(L"P1", L"100,0");
    const std::wstring second = placeCoordPoint(L"P2", L"200,0");
    ASSERT_FALSE(first.empty() || second.empty()) << text();
    ASSERT_TRUE(run(L"_COORDPOINTLIST\ndialog 118\nok\ndialog 119\nok\n0,-1000\n")) << session->error() << text();
    ASSERT_EQ(objects("QZTRCoordPointList").size(), 1U);
    ASSERT_TRUE(saveAndReopen("coordinates")) << session->error() << text();
    const std::wstring file = drawingFile("coordinates") + L".kdw";

    const struct {
        const char* what;
        std::wstring script;
    } changes[] = {
        {"a point moved", L"MOVE\nhandles " + second + L"\n\n0,0\n150,0\n"},
        {"a point renamed", L"_COORDPOINTTEXT\nhandle " + first + L"\ndialog 119\nset 240 P9\nok\n"},
        // The second U takes back the rename; the first, the QSAVE.
        {"a rename saved and taken back",
         L"_COORDPOINTTEXT\nhandle " + second + L"\ndialog 119\nset 240 P0\nok\nQSAVE\nU\nU\n"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        ASSERT_TRUE(run(change.script)) << session->error() << text();
        EXPECT_EQ(staleKeptGraphics(), "");
        // Read back, the list's graphics are the ones the file holds.
        ASSERT_TRUE(run(L"QSAVE\nCLOSE\n.open " + file + L"\n")) << session->error() << text();
        EXPECT_EQ(staleKeptGraphics(), "");
    }
    EXPECT_EQ(shown(first).substr(0, 6), L"P9 at ");
    // Moved by 150 in a drawing in centimetres.
    EXPECT_EQ(shown(second), L"P2 at 3,500 / 0,000 corner 1");
}

} // namespace
