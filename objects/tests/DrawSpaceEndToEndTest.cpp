// A drawing space as the scale commands make it, with its layout viewport, and a dimension of the
// system's style drawn in it: the dimension takes the space's scale and the system's text; the
// clip outline is stretched, the space erased and brought back, and all of it comes back from the
// file.
#include "ObjectsSessionTest.h"

#include "ap/AcApDocManager.h"
#include "rx/AcRxDynamicLinker.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using DrawSpaceEndToEndTest = ObjectsSessionTest;

TEST_F(DrawSpaceEndToEndTest, ADimensionInADrawingSpaceFollowsItThroughEditsAndTheFile)
{
    startWithAllModules();
    // 40 × 20 m at 1:100 in centimetres: 400 × 200 mm on the sheet, from 20,20.
    ASSERT_TRUE(run(L"TESTDIMSTYLE\nLAYOUT\nSet\nLayout1\nTESTDRAWSPACE\n0,0\n4000,2000\n100\n10\n20,20\n"
                    L"LAYOUT\nSet\nModel\nDIMLINEAR\n0,0\n500,0\n500,-100\n"
                    L"TESTSHOWDIM\npick 250,-100\nTESTSHOWSPACE\npick 0,1000\n"))
        << session->error();
    const std::wstring space = after(L"Drawing space ");
    const std::wstring dimension = after(L"dimension ").substr(0, after(L"dimension ").find(L' '));
    ASSERT_FALSE(space.empty()) << text();
    ASSERT_FALSE(dimension.empty()) << text();
    // 5 m written in millimetres; sizes 10 model units a plotted millimetre.
    const std::wstring shownDimension =
        L"dimension " + dimension + L" \"\\A1;5000\" dimscale 10 dimlfac 10 space " + space.substr(0, space.find(L' '));
    EXPECT_TRUE(shows(shownDimension)) << text();
    EXPECT_TRUE(
        shows(L"space 1:100 unit 10 region 0,0 to 4000,2000 clip 20,20 to 420,220 members [" + dimension + L"]"))
        << text();

    // The right edge of the clip outline dragged 50 mm to the right; then the space erased and
    // the erasure undone.
    ASSERT_TRUE(run(L"LAYOUT\nSet\nLayout1\nSTRETCH\ncrossing 400,0 450,250\n\n420,20\n470,20\n"
                    L"LAYOUT\nSet\nModel\nERASE\npick 0,1000\n\nTESTSHOWSPACE\npick 0,1000\n"))
        << session->error();
    EXPECT_TRUE(shows(L"Not a drawing space.")) << text();
    // The first U takes back the look at the space, the second the erasure.
    ASSERT_TRUE(run(L"U\nU\nTESTSHOWSPACE\npick 0,1000\n")) << session->error();
    // The region follows its clip outline: 50 mm on the sheet are 5 m at 1:100.
    const std::wstring shownSpace =
        L"space 1:100 unit 10 region 0,0 to 4500,2000 clip 20,20 to 470,220 members [" + dimension + L"]";
    EXPECT_TRUE(shows(shownSpace)) << text();

    ASSERT_TRUE(run(L".save " + drawingFile("space.kdw") + L"\nCLOSE\n.open " + drawingFile("space.kdw") +
                    L"\nTESTSHOWSPACE\npick 0,1000\nTESTSHOWDIM\npick 250,-100\n"))
        << session->error();
    EXPECT_EQ(count(shownSpace), 2) << text();
    EXPECT_EQ(count(shownDimension), 2) << text();
}

// Opened where the object module is not loaded, the drawing shows the space's outline from the
// graphics the file keeps, edge by edge, without its symbol and captions.
TEST_F(DrawSpaceEndToEndTest, AReaderWithoutTheModuleSeesTheOutline)
{
    startWithAllModules();
    const std::wstring file = drawingFile("space.kdw");
    ASSERT_TRUE(run(L"LAYOUT\nSet\nLayout1\nTESTDRAWSPACE\n0,0\n4000,2000\n100\n10\n20,20\n"
                    L"LAYOUT\nSet\nModel\n.save " + file + L"\n"))
        << session->error();
    ASSERT_EQ(acDocManager->closeDocument(acDocManager->curDocument()), Acad::eOk);
    ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"KOBAR_ObjectsTest", false));
    ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"KOBAR_ObjectsDB", false)) << acrxDynamicLinker->lastError();

    const std::wstring svg = drawingFile("space.svg");
    ASSERT_TRUE(run(L".open " + file + L"\n.svg " + svg + L"\n")) << session->error();
    std::ifstream in{std::filesystem::path(svg)};
    const std::string drawn{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const char* edge : {"0.000,0.000 4000.000,0.000", "4000.000,0.000 4000.000,-2000.000",
                             "4000.000,-2000.000 0.000,-2000.000", "0.000,-2000.000 0.000,0.000"})
        EXPECT_NE(drawn.find(std::string("points=\"") + edge + "\""), std::string::npos) << edge << "\n" << drawn;
    EXPECT_EQ(drawn.find("<text"), std::string::npos) << drawn;
}

} // namespace
