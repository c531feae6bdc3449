// Bar shapes as the position commands make them: lengths, hooks and the hidden real outline from the
// norm's bending table, kept through saving and opening.
#include "ObjectsSessionTest.h"

#include <fstream>
#include <iterator>

namespace {

class BarShapeEndToEndTest : public ObjectsSessionTest {
protected:
    std::string bytesOf(const char* name)
    {
        std::ifstream in(folder.root() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(BarShapeEndToEndTest, LBarIsBentRoundTheNormsRadiusAndItsHookFollowsTheNorm)
{
    start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest"});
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
    EXPECT_TRUE(shows(L"outline hidden 0.00,130.73/0.0000 0.00,30.00/0.4142 30.00,0.00/0.0000 970.00,0.00/0.4142 "
                      L"1000.00,30.00/0.0000 1000.00,500.00/0.0000"))
        << text();
    ASSERT_TRUE(run(L"TESTHOOK\npick 500,0\n1\n1\nTESTSHOWBAR\npick 500,0\n")) << session->error();
    EXPECT_TRUE(shows(L"lengths 0:100 1:0 2:1000 3:500 4:0 5:0")) << text();

    // Opened again it is the same drawing, to the byte.
    ASSERT_TRUE(run(L".save " + drawingFile("bar.kdw") + L"\n.new\n.open " + drawingFile("bar.kdw") +
                    L"\nTESTSHOWBAR\npick 500,0\n.save " + drawingFile("again.kdw") + L"\n"))
        << session->error();
    EXPECT_EQ(count(L"lengths 0:100 1:0 2:1000 3:500 4:0 5:0"), 2) << text();
    EXPECT_EQ(bytesOf("bar.kdw"), bytesOf("again.kdw"));
}

} // namespace
