// The object module when the data module did not start (its databases could not be opened): the
// user's drawing still takes the system's objects, shows, edits, saves and opens them, with no
// settings, translated texts or layers by number to go by.
#include "ObjectsSessionTest.h"

#include <filesystem>

namespace {

class WithoutDataModuleEndToEndTest : public ObjectsSessionTest {};

TEST_F(WithoutDataModuleEndToEndTest, PositionsSheetsAndSpecialShapesGoOnQuietly)
{
    start({L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest"});
    ASSERT_TRUE(run(L"TESTBAR\n0,-3000\n1000,-3000\n1000,-2500\n\n10\nTESTLABELS\npick 500,-3000\n50\n"
                    L"TESTBARSHAPE\n1\n0,0\n1000,0\n1000,500\n\n"
                    L"TESTPLACEBAR\npick 500,0\n0,2000\n0\n"
                    L"TESTSPECIAL\n1\n200\n300\n150\n0\n0\n6000,0\n"
                    L"LAYOUT\nSet\nLayout1\nTESTSHEET\n0,0\n420\n297\nLAYOUT\nSet\nModel\n"
                    L".svg " +
                    drawingFile("model.svg") +
                    L"\nMOVE\ncrossing -100,-3100 1100,-2400\n\n0,0\n100,0\n"
                    L"GRIP_STRETCH\npick 500,2000\ngrip 1\n1200,2000\n"
                    L"COPYCLIP\ncrossing -100,-100 1100,600\n\nPASTECLIP\n0,9000\n"
                    L"ERASE\ncrossing -100,-3100 1200,-2400\n\nU\n"
                    L".save " +
                    drawingFile("plain.kdw") + L"\nCLOSE\n.open " + drawingFile("plain.kdw") + L"\n.svg " +
                    drawingFile("again.svg") + L"\n"))
        << session->error() << text();
    EXPECT_TRUE(shows(L"Saved ")) << text();
    EXPECT_TRUE(std::filesystem::file_size(drawingFile("again.svg")) > 0);
}

} // namespace
