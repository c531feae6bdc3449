// Bar shapes as the position commands make them: lengths, hooks and the hidden real outline from the
// norm's bending table, kept through saving and opening.
#include "ObjectsSessionTest.h"


namespace {

class BarShapeEndToEndTest : public ObjectsSessionTest {};

TEST_F(BarShapeEndToEndTest, LBarIsBentRoundTheNormsRadiusAndItsHookFollowsTheNorm)
{
    startWithAllModules();
    // An L of 1000 and 500 mm, diameter 10: the norm's mandrel of 4 diameters bends it round a
    // radius of 30 mm to the bar's axis.
    ASSERT_TRUE(run(L"TESTBAR\n0,0\n1000,0\n1000,500\n\n10\nTESTSHOWBAR\npick 500,0\n")) << session->error();
    EXPECT_TRUE(shows(L"lengths 0:0 1:0 2:1000 3:500 4:0 5:0")) << text();
    EXPECT_TRUE(shows(L"outline hidden 0.00,0.00/0.0000 970.00,0.00/0.4142 1000.00,30.00/0.0000 1000.00,500.00/0.0000"))
        << text();

    // A 90-degree hook of the norm's length: 100 mm straight behind a bend of radius 30 make 110 mm;
    // by the multiple of the diameter it is 10 x 10 mm.
    ASSERT_TRUE(run(L"TESTHOOK\npick 500,0\n1\n0\nTESTSHOWBAR\npick 500,0\n")) << session->error();
    EXPECT_TRUE(shows(L"lengths 0:110 1:0 2:1000 3:500 4:0 5:0")) << text();
    EXPECT_TRUE(shows(L"first hook end 0.00,130.73")) << text();
    EXPECT_TRUE(shows(L"errors\n")) << text();
    EXPECT_TRUE(shows(L"outline hidden 0.00,130.73/0.0000 0.00,30.00/0.4142 30.00,0.00/0.0000 970.00,0.00/0.4142 "
                      L"1000.00,30.00/0.0000 1000.00,500.00/0.0000"))
        << text();
    ASSERT_TRUE(run(L"TESTHOOK\npick 500,0\n1\n1\nTESTSHOWBAR\npick 500,0\n")) << session->error();
    EXPECT_TRUE(shows(L"lengths 0:100 1:0 2:1000 3:500 4:0 5:0")) << text();
    // Shorter than the norm's 110 mm: the drawing check marks the hook's free end with a red dot;
    // shown in the position manager the bar draws in colour 160.
    EXPECT_TRUE(shows(L"errors 0.00,120.73\n")) << text();
    ASSERT_TRUE(run(L"TESTCOLOURS\npick 500,0\nTESTSHOWN\npick 500,0\nTESTCOLOURS\npick 500,0\n")) << session->error();
    EXPECT_TRUE(shows(L"colours 1 256\n")) << text();
    EXPECT_TRUE(shows(L"colours 1 160\n")) << text();

    // Its end dragged out by its grip: the leg, the hook and the outline follow; U takes the drag
    // back, the outline with it.
    ASSERT_TRUE(run(L"GRIP_STRETCH\npick 1000,250\ngrip 2\n1000,700\nU\nTESTSHOWBAR\npick 500,0\n"))
        << session->error();
    EXPECT_EQ(count(L"970.00,0.00/0.4142 1000.00,30.00/0.0000 1000.00,500.00/0.0000"), 4) << text();
    ASSERT_TRUE(run(L"GRIP_STRETCH\npick 1000,250\ngrip 2\n1000,700\nTESTSHOWBAR\npick 500,0\n")) << session->error();
    EXPECT_TRUE(shows(L"lengths 0:100 1:0 2:1000 3:700 4:0 5:0")) << text();
    EXPECT_TRUE(shows(L"970.00,0.00/0.4142 1000.00,30.00/0.0000 1000.00,700.00/0.0000")) << text();

    // Opened again it is the same drawing, to the byte.
    ASSERT_TRUE(run(L".save " + drawingFile("bar.kdw") + L"\nCLOSE\n.open " + drawingFile("bar.kdw") +
                    L"\nTESTSHOWBAR\npick 500,0\n.save " + drawingFile("again.kdw") + L"\n"))
        << session->error();
    EXPECT_EQ(count(L"lengths 0:100 1:0 2:1000 3:700 4:0 5:0"), 2) << text();
    EXPECT_EQ(fileContent("bar.kdw"), fileContent("again.kdw"));
}

// The L-bar of a position: its segment texts and total, and a hook that adds the norm's length.
TEST_F(BarShapeEndToEndTest, PositionShowsItsLegsTotalAndOutlineAndItsHookAddsToTheTotal)
{
    startWithAllModules();
    ASSERT_TRUE(run(L"TESTBAR\n0,0\n1000,0\n1000,500\n\n10\nTESTLABELS\npick 500,0\n50\nTESTSHOWPOSITION\npick 500,0\n"
                    L"TESTSHOWBAR\npick 500,0\n"))
        << session->error();
    EXPECT_TRUE(shows(L"position length 1500 start 1500 end 1500")) << text();
    EXPECT_TRUE(shows(L"segment 2 length 1000 side 0")) << text();
    EXPECT_TRUE(shows(L"segment 3 length 500 side 0")) << text();
    EXPECT_TRUE(shows(L"outline hidden 0.00,0.00/0.0000 970.00,0.00/0.4142 1000.00,30.00/0.0000 1000.00,500.00/0.0000"))
        << text();

    ASSERT_TRUE(run(L"TESTHOOK\npick 500,0\n1\n0\nTESTSHOWPOSITION\npick 500,0\n")) << session->error();
    EXPECT_TRUE(shows(L"position length 1610 start 1610 end 1610")) << text();
    EXPECT_TRUE(shows(L"segment 0 length 110")) << text();
}

// A closed stirrup's 90-degree hook starts the drawing's hook offset beyond the corner it closes at
// (1 drawing unit at 1:1); an open bar's starts at its end.
TEST_F(BarShapeEndToEndTest, ClosedStirrupSetsItsHookBackFromTheCorner)
{
    startWithAllModules();
    ASSERT_TRUE(run(L"TESTBAR\n0,0\n400,0\n400,300\n0,300\n0,0\n\n10\nTESTHOOK\npick 200,0\n1\n0\n"
                    L"TESTSHOWBAR\npick 200,0\n"))
        << session->error();
    EXPECT_TRUE(shows(L"first hook end -1.00,130.73")) << text();
    ASSERT_TRUE(run(L"TESTBAR\n0,1000\n400,1000\n400,1300\n0,1300\n0,1010\n\n10\nTESTHOOK\npick 200,1000\n1\n0\n"
                    L"TESTSHOWBAR\npick 200,1000\n"))
        << session->error();
    EXPECT_TRUE(shows(L"first hook end 0.00,1130.73")) << text();
}

// Joining picked pieces erases only what went into the polyline: the piece at another height and
// the circle stay in the drawing. The polyline lies in the user coordinate system's plane.
TEST_F(BarShapeEndToEndTest, JoiningKeepsWhatItCouldNotJoin)
{
    startWithAllModules();
    ASSERT_TRUE(run(L"LINE\n0,0\n100,0\n100,50\n\nLINE\n100,50,3\n0,50,3\n\nCIRCLE\n100,0\n5\n"
                    L"TESTUCS\n20,10,4\n90\nTESTJOIN\nwindow -200,-200 200,200\n\n"))
        << session->error();
    EXPECT_TRUE(shows(L"joined 2, left over 0, still drawn 2")) << text();
    EXPECT_TRUE(shows(L"polyline 0.00,0.00,0.00 100.00,0.00,0.00 100.00,50.00,0.00")) << text();
}

// The position label goes where its bar goes: moved with it when the bar alone is selected, once
// when both are, and back with U.
TEST_F(BarShapeEndToEndTest, ThePositionLabelMovesWithItsBar)
{
    startWithAllModules();
    ASSERT_TRUE(run(L"TESTBAR\n0,0\n1000,0\n1000,500\n\n10\nLINE\n0,-100\n200,-100\n\n"
                    L"TESTBARLABEL\npick 500,0\npick 100,-100\n"))
        << session->error();
    EXPECT_EQ(after(L"label at "), L"0.00,-100.00") << text();

    ASSERT_TRUE(run(L"MOVE\npick 500,0\n\n0,0\n100,50\nTESTBARLABEL\npick 600,50\n\n")) << session->error();
    EXPECT_EQ(after(L"label at "), L"100.00,-50.00") << text();

    ASSERT_TRUE(run(L"MOVE\ncrossing 50,-100 1200,600\n\n0,0\n100,0\nTESTBARLABEL\npick 700,50\n\n"))
        << session->error();
    EXPECT_EQ(after(L"label at "), L"200.00,-50.00") << text();

    // The first U takes back the look at the label, the second the move.
    ASSERT_TRUE(run(L"U\nU\nTESTBARLABEL\npick 600,50\n\n")) << session->error();
    EXPECT_EQ(after(L"label at "), L"100.00,-50.00") << text();
}

} // namespace
