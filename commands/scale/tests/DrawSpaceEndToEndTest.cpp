// Drawing spaces as the user makes and activates them: DRAWSPACE turns a polyline into a space,
// SETDRAWSPACE, a double-click and the drawing-space pane activate it.
#include "ScaleSessionTest.h"

#include "SystemVariableValues.h"

#include "win/Utf8.h"

#include <algorithm>

namespace {

const std::wstring kOutline = L"PLINE\n0,0\n20000,0\n20000,10000\n0,10000\n\n";
// The space: origin (1000,1000), x axis along the world's, 1:50 in millimetres.
const std::wstring kMakeSpace =
    L"_DRAWSPACE\n10000,0\n1000,1000\n2000,1000\ndialog 110\nchoose 207 1 : 50\nclick 209\nok\n";

class DrawSpaceEndToEndTest : public ScaleSessionTest {};

TEST_F(DrawSpaceEndToEndTest, APolylineBecomesADrawSpaceAndCancelTakesItBack)
{
    startScale();
    ASSERT_TRUE(run(kOutline)) << session->error();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_DRAWSPACE\n10000,0\n1000,1000\n2000,1000\ndialog 110\ncancel\n")) << session->error() << text();
    EXPECT_EQ(changedSince(before), "");

    ASSERT_TRUE(run(kMakeSpace)) << session->error() << text();
    EXPECT_TRUE(objects("AcDbPolyline").empty());
    ASSERT_EQ(objects("QZTRDrawSpace").size(), 1u);
    ASSERT_TRUE(saveAndReopen("drawspace")) << session->error();
    EXPECT_EQ(objects("QZTRDrawSpace").size(), 1u);
}

// A text joins the space and is sized for its scale; the dialog counts the members.
TEST_F(DrawSpaceEndToEndTest, AddedMembersTakeTheSpacesScale)
{
    startScale();
    ASSERT_TRUE(run(kOutline + kMakeSpace)) << session->error() << text();
    ASSERT_EQ(objects("QZTRDrawSpace").size(), 1u);
    const std::wstring space = fromUtf8(objects("QZTRDrawSpace").front().handle);
    const std::wstring label = appendScaledText(250.0, 100);
    ASSERT_TRUE(run(L"_DRAWSPACE\n10000,0\ndialog 110\nclick 214\nlook 206\nok\nhandles " + label + L"\n\n"))
        << session->error() << text();
    EXPECT_EQ(textSize(label), (ScaledText{125.0, 50, 1, space}));
    EXPECT_TRUE(shows(L"dialog 110 control 206: \"1\"")) << text();
    ASSERT_TRUE(saveAndReopen("members")) << session->error();
    EXPECT_EQ(textSize(label), (ScaledText{125.0, 50, 1, space}));
}

// Activation takes the space's scale, unit and axes and zooms to it with a tenth more room; the
// pane switches it off and on again without a zoom.
TEST_F(DrawSpaceEndToEndTest, SetDrawSpaceActivatesAndThePaneSwitches)
{
    startScale();
    ASSERT_TRUE(run(kOutline + kMakeSpace)) << session->error() << text();
    ASSERT_TRUE(run(L"_SETDRAWSPACE\n10000,0\n")) << session->error() << text();
    EXPECT_EQ(pointVariable(L"UCSORG"), AcGePoint3d(1000, 1000, 0));
    EXPECT_EQ(pointVariable(L"VIEWCTR"), AcGePoint3d(9000, 4000, 0));
    EXPECT_DOUBLE_EQ(realVariable(L"VIEWSIZE"), 11000.0);
    EXPECT_TRUE(mainPaneShows(L"[mm] - 1:50")) << panes();
    EXPECT_NE(panes().find(L"Zeichenbereich aktiv"), std::wstring::npos) << panes();

    // Another scale ends the activation; the pane brings the space back.
    ASSERT_TRUE(run(L"_SETSCALE\n100\n")) << session->error() << text();
    EXPECT_NE(panes().find(L"Zeichenbereich aus"), std::wstring::npos) << panes();
    ASSERT_TRUE(run(L"pane 5 click\n")) << session->error() << text();
    EXPECT_TRUE(mainPaneShows(L"[mm] - 1:50")) << panes();
    EXPECT_NE(panes().find(L"Zeichenbereich aktiv"), std::wstring::npos) << panes();
    EXPECT_EQ(pointVariable(L"VIEWCTR"), AcGePoint3d(9000, 4000, 0));
    ASSERT_TRUE(run(L"pane 5 click\n")) << session->error() << text();
    EXPECT_NE(panes().find(L"Zeichenbereich aus"), std::wstring::npos) << panes();

    // A double-click activates without a pick.
    ASSERT_TRUE(run(L"UCS\n_W\ndblclick 10000,0\n")) << session->error() << text();
    EXPECT_EQ(pointVariable(L"UCSORG"), AcGePoint3d(1000, 1000, 0));
    EXPECT_NE(panes().find(L"Zeichenbereich aktiv"), std::wstring::npos) << panes();
}

// CLOSE of a drawing whose space is active ends with the drawing gone: nothing of the module then
// reads that drawing (a sanitizer build would stop on it), whether another drawing becomes the
// current one or none is left, and the drawing opens again as saved, but for its space's
// activation: it comes without the UCS it was saved in, and the activation's end is saved with its
// coming.
TEST_F(DrawSpaceEndToEndTest, ClosingADrawingWithAnActiveSpaceReadsNothingOfIt)
{
    startScale();
    const std::wstring file = drawingFile("active-space");
    ASSERT_TRUE(run(L"_SETSCALE\n100\n" + kOutline + kMakeSpace + L"_SETDRAWSPACE\n10000,0\nSAVEAS\n" + file + L"\n"))
        << session->error() << text();
    ASSERT_NE(panes().find(L"Zeichenbereich aktiv"), std::wstring::npos) << panes();
    const std::string saved = dump();
    ASSERT_TRUE(run(L".new\n.open " + file + L".kdw\nCLOSE\n")) << session->error() << text();
    EXPECT_TRUE(mainPaneShows(L"[cm] - 1:50")) << "the other drawing's settings: " << panes();
    ASSERT_TRUE(run(L"CLOSE\n.open " + file + L".kdw\n_SETDRAWSPACE\n10000,0\nCLOSE\nanswer no\n"))
        << session->error() << text();
    ASSERT_TRUE(run(L".open " + file + L".kdw\n")) << session->error() << text();
    const std::string changed = changedSince(saved);
    EXPECT_EQ(std::count(changed.begin(), changed.end(), '\n'), 1) << changed;
    EXPECT_NE(changed.find("QZTRKobarDwgData"), std::string::npos) << changed;
    EXPECT_NE(panes().find(L"Zeichenbereich aus"), std::wstring::npos) << panes();
    EXPECT_TRUE(mainPaneShows(L"[mm] - 1:50")) << panes();
}

// A bar shape's hidden outline belongs to the shape, even named by its handle: it is no edge of a
// drawing space.
TEST_F(DrawSpaceEndToEndTest, AShapesHiddenOutlineIsRefused)
{
    startScaleWithTestObjects();
    ASSERT_TRUE(run(L"TESTBAR\n0,0\n1000,0\n1000,500\n\n10\n")) << session->error() << text();
    const std::string outline = ShapeRecord(objects("QZTRPosHeraus").at(0)).field("realPolyId");
    ASSERT_FALSE(outline.empty());
    const std::string before = dump();
    ASSERT_TRUE(run(L"_DRAWSPACE\nhandle " + fromUtf8(outline) + L"\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(count(L"Das Objekt ist weder eine Polylinie noch ein Zeichenbereich."), 1) << text();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(saveAndReopen("outline")) << session->error();
    EXPECT_EQ(changedSince(before), "");
}

// Without any space the pane asks for one.
TEST_F(DrawSpaceEndToEndTest, ThePaneAsksForASpaceWhenThereWasNone)
{
    startScale();
    ASSERT_TRUE(run(kOutline + L"pane 5 click\n\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"Zeichenbereich wählen:")) << text();
}

} // namespace
