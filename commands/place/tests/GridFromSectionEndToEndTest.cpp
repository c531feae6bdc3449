// POSRASTSECT: a free grid taken over from a straight section distribution, with its position,
// spacing and count, listed by the position and kept in the file.
#include "PlaceSessionTest.h"

#include <algorithm>

namespace {

class GridFromSectionEndToEndTest : public PlaceSessionTest {};

TEST_F(GridFromSectionEndToEndTest, TheGridOfASectionOfOneMetreHasItsEightBars)
{
    startPlace();
    ASSERT_TRUE(run(L"LINE\n0,2000\n1000,2000\n\n_POSMAIN\npick 500,2000\ndialog 110\nchoose 271 10\nok\n0,2500\n"
                    L"1200,2600\n\n"))
        << session->error();
    ASSERT_TRUE(run(L"LINE\n0,0\n100,0\n\n_POSCUTMULTI\npick 50,0\n\n\n50,10\ndialog 113\nok\n")) << session->error();
    // The drawn line is no straight section: named, and asked again.
    ASSERT_TRUE(run(L"_POSRASTSECT\npick 50,0\nhandle " + onlyHandleText("QZTRAusSchnittLinear") + L"\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Das gewählte Objekt ist keine gerade Schnittverteilung."), 1) << text();
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<FiledObject> grids = objects("QZTRAusRasterFrei");
        ASSERT_EQ(grids.size(), 1u) << text();
        const std::vector<std::string>& values = grids[0].values;
        // The multi-bar block after the base block (both of version 6): version, spacing, count,
        // mode, ..., then one move vector per bar.
        const auto base = std::find(values.begin(), values.end(), "UInt16 6");
        ASSERT_NE(base, values.end());
        const auto block = std::find(base + 1, values.end(), "UInt16 6");
        ASSERT_LT(block + 9, values.end());
        EXPECT_EQ(*(block + 3), "UInt8 0") << "computed count";
        EXPECT_EQ(*(block + 9), "UInt32 8") << "bars";
        EXPECT_EQ(values[values.size() - 3], "Point3d 0 0 0");
        EXPECT_EQ(values[values.size() - 2], "Point3d 100 0 0");
        // Its segment label is the position's first bar segment's, and the position lists it.
        const std::vector<FiledObject> shapes = objects("QZTRPosHeraus");
        ASSERT_EQ(shapes.size(), 1u);
        const ShapeRecord shape(shapes[0]);
        ASSERT_GT(shape.segmentLabels.size(), 2u);
        EXPECT_NE(std::find(values.begin(), values.end(), "SoftPointerId " + shape.segmentLabels[2]), values.end());
        const std::vector<FiledObject> reactors = objects("QZTRPosHerausReact");
        ASSERT_EQ(reactors.size(), 1u);
        EXPECT_NE(std::find(reactors[0].values.begin(), reactors[0].values.end(), "SoftPointerId " + grids[0].handle),
                  reactors[0].values.end());
        if (pass == 0) {
            ASSERT_TRUE(saveAndReopen("grid")) << session->error();
        }
    }
}

} // namespace
