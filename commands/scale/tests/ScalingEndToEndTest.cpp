// SCALING as the user drives it: the scale and unit chosen in the dialog, the chosen scale given to
// selected objects, and the scaling settings stored as the defaults of new drawings.
#include "ScaleSessionTest.h"

namespace {

class ScalingEndToEndTest : public ScaleSessionTest {};

// Assign gives the selected text the chosen scale and ends as Cancel: the drawing keeps its own.
// Set and assign changes both.
TEST_F(ScalingEndToEndTest, AssignChangesTheObjectsAndSetAndAssignTheDrawingToo)
{
    startScale();
    const std::wstring label = appendScaledText(2.5, 50);
    ASSERT_TRUE(run(L"_SCALING\ndialog 111\nchoose 207 1 : 200\nclick 213\ncancel\nhandles " + label + L"\n\n"))
        << session->error() << text();
    EXPECT_EQ(textSize(label), (ScaledText{10.0, 200, 1, L"0"}));
    EXPECT_TRUE(mainPaneShows(L"[cm] - 1:50")) << panes();

    ASSERT_TRUE(run(L"_SCALING\ndialog 111\nchoose 207 1 : 100\nclick 212\nok\nhandles " + label + L"\n\n"))
        << session->error() << text();
    EXPECT_EQ(textSize(label), (ScaledText{5.0, 100, 1, L"0"}));
    EXPECT_TRUE(mainPaneShows(L"[cm] - 1:100")) << panes();
    ASSERT_TRUE(saveAndReopen("scaling")) << session->error();
    EXPECT_EQ(textSize(label), (ScaledText{5.0, 100, 1, L"0"}));
    EXPECT_TRUE(mainPaneShows(L"[cm] - 1:100")) << panes();
}

// Every click writes the setting at once; Cancel reads the drawing's settings back, OK keeps them.
TEST_F(ScalingEndToEndTest, OnlyOkKeepsTheChosenScaleAndUnit)
{
    startScale();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_SCALING\ndialog 111\nlook 207\nclick 209\nchoose 207 1 : 20\ncancel\n")) << session->error();
    EXPECT_TRUE(shows(L"1 : 50")) << text();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_TRUE(mainPaneShows(L"[cm] - 1:50")) << panes();

    ASSERT_TRUE(run(L"_SCALING\ndialog 111\nclick 211\nchoose 207 1 : 20\nok\n")) << session->error();
    EXPECT_TRUE(mainPaneShows(L"[m] - 1:20")) << panes();
    ASSERT_TRUE(saveAndReopen("scaling-ok")) << session->error();
    EXPECT_TRUE(mainPaneShows(L"[m] - 1:20")) << panes();
}

// Store writes the drawing's scaling settings into the application database as the defaults for
// new drawings, with no drawing space, and says so; the dialog stays open.
TEST_F(ScalingEndToEndTest, StoreMakesTheScalingTheDefaults)
{
    startScale();
    ASSERT_TRUE(run(L"_SCALING\ndialog 111\nchoose 207 1 : 100\nanswer ok\nclick 214\nok\n")) << session->error();
    EXPECT_EQ(
        folder.cell("databases/Appldata.db3", "SELECT dataValue FROM tbl_Dwg_Scaling WHERE dataName = 'drawingScale'"),
        "100");
    EXPECT_EQ(
        folder.cell("databases/Appldata.db3", "SELECT dataValue FROM tbl_Dwg_Scaling WHERE dataName = 'drawSpaceId'"),
        "0");
    EXPECT_TRUE(shows(L"Die Einstellungen wurden als Vorgabe für neue Zeichnungen gespeichert.")) << text();
}

} // namespace
