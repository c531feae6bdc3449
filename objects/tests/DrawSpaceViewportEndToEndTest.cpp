// A drawing space saved and opened again still follows its viewport on the sheet: its clip outline
// stretched there reshapes the space.
#include "ObjectsSessionTest.h"

namespace {

class DrawSpaceViewportEndToEndTest : public ObjectsSessionTest {};

TEST_F(DrawSpaceViewportEndToEndTest, ASpaceOpenedAgainFollowsItsClipOutline)
{
    startWithAllModules();
    // 40 × 20 m at 1:100 in centimetres: 400 × 200 mm on the sheet, from 20,20.
    ASSERT_TRUE(run(L"LAYOUT\nSet\nLayout1\nTESTDRAWSPACE\n0,0\n4000,2000\n100\n10\n20,20\n"
                    L".save " +
                    drawingFile("space.kdw") + L"\nCLOSE\n.open " + drawingFile("space.kdw") +
                    // The right edge of the clip outline 50 mm further right: 5 m more of the space.
                    L"\nLAYOUT\nSet\nLayout1\nSTRETCH\ncrossing 410,10 430,230\n\n420,20\n470,20\n"
                    L"LAYOUT\nSet\nModel\nTESTSHOWSPACE\npick 0,1000\n"))
        << session->error();
    EXPECT_TRUE(shows(L"region 0,0 to 4500,2000 clip 20,20 to 470,220")) << text();
}

} // namespace
