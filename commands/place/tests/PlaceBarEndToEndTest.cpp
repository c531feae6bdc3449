// POSPLACED as the engineer uses it: a position drawn again in a section, a helix in its front
// view; each placed object listed by its shape's link reactor, and nothing left by a way out.
#include "PlaceSessionTest.h"

#include <algorithm>

namespace {

class PlaceBarEndToEndTest : public PlaceSessionTest {
protected:
    bool listedBy(const std::string& reactorClass, const std::string& handle) const
    {
        for (const FiledObject& reactor : objects(reactorClass))
            if (std::find(reactor.values.begin(), reactor.values.end(), "SoftPointerId " + handle) != reactor.values.end())
                return true;
        return false;
    }
    // The handle of the placed bar that is not the one POSMAIN made.
    std::string newPlacedBar(const std::string& made) const
    {
        for (const FiledObject& placed : objects("QZTRPosVerlegt"))
            if (placed.handle != made)
                return placed.handle;
        return "";
    }
    bool hasVertexAt(const std::string& handle, const std::string& point) const
    {
        for (const FiledObject& placed : objects("QZTRPosVerlegt"))
            if (placed.handle == handle)
                return std::find(placed.values.begin(), placed.values.end(), point) != placed.values.end();
        return false;
    }
};

TEST_F(PlaceBarEndToEndTest, APlacedBarKeepsTheCursorsOffsetAndIsListedByItsPosition)
{
    startPlace();
    ASSERT_TRUE(createPositionOne()) << session->error() << text();
    const std::string made = onlyHandle("QZTRPosVerlegt");
    ASSERT_FALSE(made.empty());
    // A line is not a position: named, and asked again.
    ASSERT_TRUE(run(L"LINE\n0,-500\n1000,-500\n\n_POSPLACED\npick 500,-500\npick 500,500\n0,500\n0,2000\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Das gewählte Objekt ist keine Position und keine Sonderform."), 1) << text();
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(objects("QZTRPosVerlegt").size(), 2u) << text();
        const std::string placed = newPlacedBar(made);
        EXPECT_TRUE(hasVertexAt(placed, "Point2d 1000 2000")) << dump();
        EXPECT_TRUE(hasVertexAt(placed, "Point2d 0 2000"));
        EXPECT_TRUE(listedBy("QZTRPosHerausReact", placed));
        if (pass == 0) {
            ASSERT_TRUE(saveAndReopen("placed")) << session->error();
        }
    }
}

// A shape without a link reactor gets one, so that its placed bar is counted.
TEST_F(PlaceBarEndToEndTest, AShapeWithoutALinkReactorGetsOneForItsPlacedBar)
{
    startPlaceWithTestCommands();
    ASSERT_TRUE(run(L"TESTBARSHAPE\n0\n0,0\n1000,0\n1000,500\n\n")) << session->error() << text();
    ASSERT_EQ(objects("QZTRPosHerausReact").size(), 0u);
    ASSERT_TRUE(run(L"_POSPLACED\npick 500,0\n0,0\n0,2000\n")) << session->error() << text();
    const std::vector<FiledObject> placed = objects("QZTRPosVerlegt");
    ASSERT_EQ(placed.size(), 1u) << text();
    EXPECT_TRUE(listedBy("QZTRPosHerausReact", placed[0].handle)) << dump();
}

TEST_F(PlaceBarEndToEndTest, EveryWayOutLeavesTheDrawingAsItWas)
{
    const wchar_t* ways[] = {
        L"*CANCEL*\n",                     // the pick
        L"pick 500,500\n*CANCEL*\n",       // the reference point
        L"pick 500,500\n0,500\n*CANCEL*\n", // the drag
        L"pick 500,500\n0,500\n\n",        // Enter during the drag
    };
    for (const wchar_t* way : ways) {
        SCOPED_TRACE(std::string(way, way + std::wcslen(way)));
        startPlace();
        ASSERT_TRUE(createPositionOne()) << session->error() << text();
        const std::string before = dump();
        ASSERT_TRUE(run(std::wstring(L"_POSPLACED\n") + way)) << session->error() << text();
        EXPECT_EQ(changedSince(before), "");
        stop();
    }
}

TEST_F(PlaceBarEndToEndTest, AHelixIsPlacedInTheChosenViewAndListedByItsShape)
{
    startPlaceWithTestCommands();
    ASSERT_TRUE(run(L"TESTSPECIAL\n0\n300\n50\n10\n12000\n500\n0,0\n")) << session->error() << text();
    const std::wstring helix = onlyHandleText("QZTRDivHeraus");
    const std::string before = dump();
    // Cancelling the view leaves the drawing as it was.
    ASSERT_TRUE(run(L"_POSPLACED\nhandle " + helix + L"\ndialog 116\ncancel\n")) << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(run(L"_POSPLACED\nhandle " + helix + L"\ndialog 116\nclick 233\nok\n2000,0\n")) << session->error()
                                                                                                 << text();
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<FiledObject> placed = objects("QZTRDivVerlegt");
        ASSERT_EQ(placed.size(), 1u) << text();
        EXPECT_TRUE(listedBy("QZTRDivHerausReact", placed[0].handle)) << dump();
        EXPECT_NE(std::find(placed[0].values.begin(), placed[0].values.end(), "UInt8 2"), placed[0].values.end());
        if (pass == 0) {
            ASSERT_TRUE(saveAndReopen("helix")) << session->error();
        }
    }
}

} // namespace
