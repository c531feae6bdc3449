// A dash marker and its label on a placed bar as a user meets them: the bar moved alone or with
// them, reshaped through its own grips or its shape's, stretched; saved and opened again.
#include "ObjectsSessionTest.h"

#include "ed/TransientGraphics.h"

#include <regex>

namespace {

class PlacedBarMarkerEndToEndTest : public ObjectsSessionTest {
protected:
    // Position 3, a straight bar of 1000 at the origin, placed 2000 above; a dash at the middle of
    // the placed bar with its label 600 straight above it.
    void markPlacedBar()
    {
        startWithAllModules();
        ASSERT_TRUE(run(L"TESTNUMBEREDPOSITION\n0,0\n3\n12\n50\n")) << session->error();
        shape = madeHandle(L"Position");
        ASSERT_TRUE(run(L"TESTPLACEBAR\nhandle " + shape + L"\n0,2000\n0\n")) << session->error();
        bar = madeHandle(L"Placed bar");
        ASSERT_TRUE(run(L"TESTDASH\nhandle " + bar + L"\n500,1990\n500,2600\n")) << session->error();
        dash = madeHandle(L"Dash");
        ASSERT_TRUE(run(L"TESTMARKLABEL\nhandle " + dash + L"\n500,2600\n")) << session->error();
        label = madeHandle(L"Label");
        ASSERT_FALSE(shape.empty() || bar.empty() || dash.empty() || label.empty()) << text();
        ASSERT_EQ(barPoint(), L"500,2000");
    }

    // Where the dash's leader meets the bar.
    std::wstring barPoint()
    {
        EXPECT_TRUE(run(L"TESTDRAWN\nhandle " + dash + L"\n")) << session->error();
        const std::wstring lines = after(L"drawn");
        std::wsmatch leader;
        if (!std::regex_search(lines, leader, std::wregex(L"^ L[-0-9.]+,[-0-9.]+/([-0-9.]+,[-0-9.]+)")))
            return lines;
        return leader[1].str();
    }

    // The dash's base point and the label's place: where the label stays.
    std::wstring labelPlace()
    {
        EXPECT_TRUE(run(L"TESTMARK\nhandle " + dash + L"\nTESTLABELPLACE\nhandle " + label + L"\n"))
            << session->error();
        const std::wstring base = after(L"marker base ");
        const std::wstring place = after(L"label at ");
        return base.substr(0, base.find(L' ')) + L" " + place.substr(0, place.find(L' '));
    }

    void saveAndOpen()
    {
        ASSERT_TRUE(run(L".save " + drawingFile("marked.kdw") + L"\n.close\n.open " + drawingFile("marked.kdw") + L"\n"))
            << session->error();
    }

    std::wstring shape;
    std::wstring bar;
    std::wstring dash;
    std::wstring label;
};

TEST_F(PlacedBarMarkerEndToEndTest, TheDashFollowsItsBarMovedAloneAndMovesWithBarAndLabel)
{
    markPlacedBar();
    // The bar draws a dot at the label's place, so that its extent takes the label in.
    ASSERT_TRUE(run(L"TESTDRAWN\nhandle " + bar + L"\n")) << session->error();
    EXPECT_NE(after(L"drawn").find(L" C500,2600r0"), std::wstring::npos) << text();

    // The bar alone moved up: the dash's point goes with it, the label stays; the drag shows the
    // leader reaching the moved bar.
    TransientGraphics::instance().reset();
    ASSERT_TRUE(run(L"MOVE\nhandle " + bar + L"\n\n0,0\n0,300\n")) << session->error();
    EXPECT_EQ(barPoint(), L"500,2300");
    EXPECT_EQ(labelPlace(), L"500,2600 500.00,2600.00");
    bool leaderDragged = false;
    for (const RecordedPrimitive& primitive : TransientGraphics::instance().lastDragged())
        if (primitive.kind == RecordedPrimitive::Kind::kPolyline && primitive.points.size() == 2 &&
            primitive.points.back().isEqualTo(AcGePoint3d(500.0, 2300.0, 0.0)))
            leaderDragged = true;
    EXPECT_TRUE(leaderDragged);

    // Bar, dash and label moved together: all of it moves once.
    ASSERT_TRUE(run(L"MOVE\nhandles " + bar + L" " + dash + L" " + label + L"\n\n0,0\n1000,0\n")) << session->error();
    EXPECT_EQ(barPoint(), L"1500,2300");
    EXPECT_EQ(labelPlace(), L"1500,2600 1500.00,2600.00");

    saveAndOpen();
    EXPECT_EQ(barPoint(), L"1500,2300");
    EXPECT_EQ(labelPlace(), L"1500,2600 1500.00,2600.00");
}

TEST_F(PlacedBarMarkerEndToEndTest, TheDashFindsItsBarAgainAfterAGripEditOfTheShapeOrTheBar)
{
    markPlacedBar();
    // The shape's start pulled down: the placed bar slopes, the upright leader meets it lower.
    ASSERT_TRUE(run(L"GRIP_STRETCH\npick 300,0\ngrip 0\n0,-200\n")) << session->error();
    EXPECT_EQ(barPoint(), L"500,1900");
    // The placed bar's end pulled down as far: level again, 200 lower; U takes the dash back too.
    const std::wstring pullEnd = L"GRIP_STRETCH\nhandle " + bar + L"\ngrip 1\n1000,1800\n";
    ASSERT_TRUE(run(pullEnd + L"U\n")) << session->error();
    EXPECT_EQ(barPoint(), L"500,1900");
    ASSERT_TRUE(run(pullEnd)) << session->error();
    EXPECT_EQ(barPoint(), L"500,1800");
    EXPECT_EQ(labelPlace(), L"500,2600 500.00,2600.00");

    saveAndOpen();
    EXPECT_EQ(barPoint(), L"500,1800");
    EXPECT_EQ(labelPlace(), L"500,2600 500.00,2600.00");
}

TEST_F(PlacedBarMarkerEndToEndTest, AStretchedBarTakesTheDashAlongOrLetsItFindTheBarAgain)
{
    markPlacedBar();
    // The whole bar in the window, the label outside it: the bar moves, the dash's point with it.
    ASSERT_TRUE(run(L"STRETCH\ncrossing -100,1900 1100,2100\n\n0,0\n0,-100\n")) << session->error();
    EXPECT_EQ(barPoint(), L"500,1900");
    // Only the bar's end in the window, pulled back short of the dash: the dash meets the bar at
    // the end nearest its label.
    ASSERT_TRUE(run(L"STRETCH\ncrossing 900,1800 1100,2000\n\n0,0\n-700,0\n")) << session->error();
    EXPECT_EQ(barPoint(), L"300,1900");
    EXPECT_EQ(labelPlace(), L"500,2600 500.00,2600.00");
    saveAndOpen();
    EXPECT_EQ(barPoint(), L"300,1900");
}

// A dash on the seat of a chair's front view: the seat 30 wide at 20 above the base point.
TEST_F(PlacedBarMarkerEndToEndTest, TheDashFollowsAPlacedSpecialShape)
{
    startWithAllModules();
    ASSERT_TRUE(run(L"TESTSPECIAL\n1\n200\n300\n150\n0\n0\n2000,0\n")) << session->error();
    ASSERT_TRUE(run(L"TESTPLACESPECIAL\nhandle " + madeHandle(L"Special shape") + L"\n2\n2000,-1000\n"))
        << session->error();
    bar = madeHandle(L"Special placement");
    ASSERT_TRUE(run(L"TESTDASH\nhandle " + bar + L"\n2000,-970\n2000,-900\n")) << session->error();
    dash = madeHandle(L"Dash");
    ASSERT_TRUE(run(L"TESTMARKLABEL\nhandle " + dash + L"\n2000,-900\n")) << session->error();
    label = madeHandle(L"Label");
    ASSERT_EQ(barPoint(), L"2000,-980");
    ASSERT_TRUE(run(L"TESTDRAWN\nhandle " + bar + L"\n")) << session->error();
    EXPECT_NE(after(L"drawn").find(L" C2000,-900r0"), std::wstring::npos) << text();

    // Moved alone, by its grip or by MOVE: the dash's point goes along, the label stays.
    ASSERT_TRUE(run(L"GRIP_STRETCH\nhandle " + bar + L"\ngrip 0\n2100,-1000\n")) << session->error();
    EXPECT_EQ(barPoint(), L"2100,-980");
    ASSERT_TRUE(run(L"MOVE\nhandle " + bar + L"\n\n0,0\n0,-50\n")) << session->error();
    EXPECT_EQ(barPoint(), L"2100,-1030");
    EXPECT_EQ(labelPlace(), L"2000,-900 2000.00,-900.00");

    saveAndOpen();
    EXPECT_EQ(barPoint(), L"2100,-1030");
    EXPECT_EQ(labelPlace(), L"2000,-900 2000.00,-900.00");
}

} // namespace
