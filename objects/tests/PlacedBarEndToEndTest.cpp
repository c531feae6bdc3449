// Placed bars as a user meets them: a bar shape placed twice, one placement grip-stretched, the
// shape and the other placement following, undone with U, saved and opened again.
#include "ObjectsSessionTest.h"


namespace {

class PlacedBarEndToEndTest : public ObjectsSessionTest {
protected:
    // An L-bar of 1000 and 500, diameter 10, with a 90-degree first hook at the origin, placed as
    // it is 2000 above, turned a quarter at (5000, 0) and mirrored 2000 below.
    void placeThrice()
    {
        startWithAllModules();
        ASSERT_TRUE(run(L"TESTBAR\n0,0\n1000,0\n1000,500\n\n10\nTESTHOOK\npick 500,0\n1\n1\n"
                        L"TESTPLACEBAR\npick 500,0\n0,2000\n0\n"
                        L"TESTPLACEBAR\npick 500,0\n5000,0\n90\n"
                        L"TESTPLACEMIRRORED\npick 500,0\n0,-2000\n0\n"))
            << session->error();
    }

    // The vertices the bars show: the shape, the straight, the turned and the mirrored placement.
    void show()
    {
        ASSERT_TRUE(run(L"TESTSHOWVERTICES\npick 500,0\nTESTSHOWVERTICES\npick 500,2000\nTESTSHOWVERTICES\npick "
                        L"5000,500\nTESTSHOWVERTICES\npick 500,-2000\n"))
            << session->error();
    }
};

TEST_F(PlacedBarEndToEndTest, AGripStretchReshapesTheShapeAndEveryPlacementAndUUndoesIt)
{
    placeThrice();
    // The placements carry the shape's bar with its hook, whose leg stands on the bar's start on the
    // inside of the L, in the mirrored placement as well.
    show();
    EXPECT_EQ(count(L"bar 0,120.73 0,0 0,0 1000,0 1000,500 1000,500 1000,500"), 1) << text();
    EXPECT_EQ(count(L"bar 0,2120.73 0,2000 0,2000 1000,2000 1000,2500 1000,2500 1000,2500"), 1) << text();
    EXPECT_EQ(count(L"bar 4879.27,0 5000,0 5000,0 5000,1000 4500,1000 4500,1000 4500,1000"), 1) << text();
    EXPECT_EQ(count(L"bar 0,-2120.73 0,-2000 0,-2000 1000,-2000 1000,-2500 1000,-2500 1000,-2500"), 1) << text();

    // The corner of the straight placement dragged 200 further out.
    ASSERT_TRUE(run(L"GRIP_STRETCH\npick 500,2000\ngrip 1\n1200,2000\n")) << session->error();
    show();
    EXPECT_EQ(count(L"0,0 1200,0 1000,500 1000,500 1000,500"), 1) << text();
    EXPECT_EQ(count(L"0,2000 1200,2000 1000,2500 1000,2500 1000,2500"), 1) << text();
    EXPECT_EQ(count(L"5000,0 5000,1200 4500,1000 4500,1000 4500,1000"), 1) << text();
    EXPECT_EQ(count(L"0,-2000 1200,-2000 1000,-2500 1000,-2500 1000,-2500"), 1) << text();

    // Dragged on to 1400, then one U takes that whole edit back.
    ASSERT_TRUE(run(L"GRIP_STRETCH\npick 500,2000\ngrip 1\n1400,2000\nU\n")) << session->error();
    show();
    EXPECT_EQ(count(L"0,0 1200,0 1000,500 1000,500 1000,500"), 2) << text();
    EXPECT_EQ(count(L"0,2000 1200,2000 1000,2500 1000,2500 1000,2500"), 2) << text();
    EXPECT_EQ(count(L"5000,0 5000,1200 4500,1000 4500,1000 4500,1000"), 2) << text();
    EXPECT_EQ(count(L"1400,0 1000,500") + count(L"1400,2000 1000,2500"), 0) << text();
}

TEST_F(PlacedBarEndToEndTest, AVertexStaysAtLeastOneCentimetreFromItsNeighbour)
{
    placeThrice();
    ASSERT_TRUE(run(L"GRIP_STRETCH\npick 500,2000\ngrip 1\n1000,2491\n")) << session->error();
    ASSERT_TRUE(run(L"GRIP_STRETCH\npick 500,2000\ngrip 2\n1000,2009\n")) << session->error();
    show();
    // 9 mm from the corner: refused.
    EXPECT_EQ(count(L"0,0 1000,0 1000,500 1000,500 1000,500"), 1) << text();
    ASSERT_TRUE(run(L"GRIP_STRETCH\npick 500,2000\ngrip 2\n1000,2010\n")) << session->error();
    show();
    EXPECT_EQ(count(L"0,0 1000,0 1000,10 1000,10 1000,10"), 1) << text();
}

TEST_F(PlacedBarEndToEndTest, AnErasedPlacementNoLongerFollowsItsShapeUntilUBringsItBack)
{
    placeThrice();
    // The straight placement erased; the turned one's corner dragged 200 further out.
    ASSERT_TRUE(run(L"ERASE\npick 500,2000\n\nGRIP_STRETCH\npick 5000,500\ngrip 1\n5000,1200\n")) << session->error();
    show();
    EXPECT_EQ(count(L"0,0 1200,0 1000,500 1000,500 1000,500"), 1) << text();
    EXPECT_EQ(count(L"0,-2000 1200,-2000 1000,-2500 1000,-2500 1000,-2500"), 1) << text();
    EXPECT_EQ(count(L"1200,2000"), 0) << text();

    // The four looks, the stretch and the erase taken back; then the mirrored placement's corner
    // dragged reaches all three again.
    ASSERT_TRUE(run(L"U\nU\nU\nU\nU\nU\nGRIP_STRETCH\npick 500,-2000\ngrip 1\n1100,-2000\n")) << session->error();
    show();
    EXPECT_EQ(count(L"0,0 1100,0 1000,500 1000,500 1000,500"), 1) << text();
    EXPECT_EQ(count(L"0,2000 1100,2000 1000,2500 1000,2500 1000,2500"), 1) << text();
    EXPECT_EQ(count(L"5000,0 5000,1100 4500,1000 4500,1000 4500,1000"), 1) << text();
}

TEST_F(PlacedBarEndToEndTest, ACopiedPlacementFollowsItsShapeToo)
{
    placeThrice();
    // The straight placement copied 1000 up; then the turned one's corner dragged 200 further out.
    ASSERT_TRUE(run(L"COPY\npick 500,2000\n\n0,0\n0,1000\n\nGRIP_STRETCH\npick 5000,500\ngrip 1\n5000,1200\n"
                    L"TESTSHOWVERTICES\npick 500,3000\n"))
        << session->error();
    EXPECT_EQ(count(L"bar 0,3120.73 0,3000 0,3000 1200,3000 1000,3500 1000,3500 1000,3500"), 1) << text();
}

TEST_F(PlacedBarEndToEndTest, AnExplodedPlacementLeavesItsBentOutlineThatNoLongerFollows)
{
    placeThrice();
    ASSERT_TRUE(run(L"EXPLODE\npick 500,2000\n\nGRIP_STRETCH\npick 5000,500\ngrip 1\n5000,1200\n"
                    L"TESTSHOWVERTICES\npick 500,2000\n"))
        << session->error();
    // The outline's corner is bent: the leg leaves the bar 30 before the corner.
    EXPECT_EQ(count(L"970,2000"), 1) << text();
    EXPECT_EQ(count(L"1200,2000"), 0) << text();
}

TEST_F(PlacedBarEndToEndTest, TheShownPositionDrawsItsPlacementsInColourFour)
{
    placeThrice();
    ASSERT_TRUE(run(L"TESTCOLOURS\npick 500,2000\nTESTSHOWN\npick 500,0\nTESTCOLOURS\npick 500,2000\n"))
        << session->error();
    EXPECT_EQ(count(L"colours 256"), 1) << text();
    EXPECT_EQ(count(L"colours 4"), 1) << text();
}

TEST_F(PlacedBarEndToEndTest, EverythingSurvivesSaveAndOpenByteForByte)
{
    placeThrice();
    ASSERT_TRUE(run(L"GRIP_STRETCH\npick 500,2000\ngrip 1\n1200,2000\n")) << session->error();
    ASSERT_TRUE(run(L".save " + drawingFile("placed.kdw") + L"\nCLOSE\n.open " + drawingFile("placed.kdw") + L"\n"))
        << session->error();
    show();
    EXPECT_EQ(count(L"0,0 1200,0 1000,500 1000,500 1000,500"), 1) << text();
    EXPECT_EQ(count(L"0,2000 1200,2000 1000,2500 1000,2500 1000,2500"), 1) << text();
    EXPECT_EQ(count(L"5000,0 5000,1200 4500,1000 4500,1000 4500,1000"), 1) << text();
    ASSERT_TRUE(run(L".save " + drawingFile("again.kdw") + L"\n")) << session->error();
    EXPECT_EQ(fileContent("placed.kdw"), fileContent("again.kdw"));
}

} // namespace
