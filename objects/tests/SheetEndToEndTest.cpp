// Sheets as a user meets them: placed in a layout, drawn with their fold marks and size text,
// grip-stretched onto the nearest paper format, saved and opened again.
#include "ObjectsSessionTest.h"

namespace {

class SheetEndToEndTest : public ObjectsSessionTest {};

TEST_F(SheetEndToEndTest, ASheetInALayoutDrawsItsFoldsAndSnapsToAPaperWhenStretched)
{
    startWithAllModules();
    const std::wstring layoutSvg = drawingFile("a3.svg");
    // An A3 turned: two folds down to A4 and the area text; then its upper right corner dragged
    // out to 590 × 415, which the A2 turned holds.
    ASSERT_TRUE(run(L"LAYOUT\nSet\nLayout1\nTESTSHEET\n0,0\n420\n297\n.svg " + layoutSvg +
                    L" Layout1\nGRIP_STRETCH\npick 420,150\ngrip 2\n590,415\nTESTSHOWSHEET\npick 0,150\n"))
        << session->error();
    const std::string svg = fileContent("a3.svg");
    EXPECT_NE(svg.find("420x297=0.12m2"), std::string::npos);
    EXPECT_TRUE(shows(L"sheet Kobar_A2 594x420 at 0,0")) << text();

    // All of it comes back from the file.
    ASSERT_TRUE(run(L".save " + drawingFile("sheet.kdw") + L"\nCLOSE\n.open " + drawingFile("sheet.kdw") +
                    L"\nLAYOUT\nSet\nLayout1\nTESTSHOWSHEET\npick 0,150\n"))
        << session->error();
    EXPECT_EQ(count(L"sheet Kobar_A2 594x420 at 0,0"), 2) << text();
}

} // namespace
