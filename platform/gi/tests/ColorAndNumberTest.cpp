/*
 * Two independent groups of checks, on entity colours and on decimal text. The tables feed
 * parameterised tests, where one row makes one test: a colour index with the RGB value it must
 * look up, or a number and a count of decimals with the exact text it must format to. A separate
 * test takes one colour object through its states in sequence, so its checks depend on the order
 * of the setters.
 */
#include "gi/AcCmEntityColor.h"
#include "gi/DecimalText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct IndexColor {
    Adesk::UInt16 index;
    Adesk::UInt32 rgb;
};

class ColorIndexTable : public ::testing::TestWithParam<IndexColor> {};

TEST_P(ColorIndexTable, GivesTheHostsColour) {
    EXPECT_EQ(AcCmEntityColor::lookUpRGB(GetParam().index), GetParam().rgb) << "index " << GetParam().index;
}

// Index 23 traced: the tens give hue 15 degrees, the 3 gives shade 165 at half saturation. Red is
// 165 (A5), blue half of it, 82 (52), and green lies a quarter of the way between them, 103 (67).
INSTANTIATE_TEST_SUITE_P(
    Table, ColorIndexTable,
    ::testing::Values(
        IndexColor{1, 0xFF0000}, IndexColor{2, 0xFFFF00}, IndexColor{3, 0x00FF00}, IndexColor{4, 0x00FFFF},
        IndexColor{5, 0x0000FF}, IndexColor{6, 0xFF00FF}, IndexColor{7, 0xFFFFFF}, IndexColor{8, 0x808080},
        IndexColor{9, 0xC0C0C0},
        // The wheel: hue every 15 degrees, shades 255/165/127/76/38, odd indexes half saturated.
        IndexColor{10, 0xFF0000}, IndexColor{11, 0xFF7F7F}, IndexColor{12, 0xA50000},
        IndexColor{13, 0xA55252}, IndexColor{18, 0x260000}, IndexColor{19, 0x261313},
        IndexColor{20, 0xFF3F00}, IndexColor{21, 0xFF9F7F}, IndexColor{23, 0xA56752},
        IndexColor{30, 0xFF7F00}, IndexColor{40, 0xFFBF00}, IndexColor{60, 0xBFFF00},
        IndexColor{90, 0x00FF00}, IndexColor{140, 0x00BFFF}, IndexColor{160, 0x003FFF},
        IndexColor{170, 0x0000FF}, IndexColor{180, 0x3F00FF}, IndexColor{220, 0xFF00BF},
        IndexColor{249, 0x261317}, IndexColor{250, 0x333333}, IndexColor{251, 0x505050},
        IndexColor{252, 0x696969}, IndexColor{253, 0x828282}, IndexColor{254, 0xBEBEBE},
        IndexColor{255, 0xFFFFFF},
        // By block and by layer have no colour of their own: white.
        IndexColor{0, 0xFFFFFF}, IndexColor{256, 0xFFFFFF}));

TEST(EntityColor, IndexAndTrueColourReplaceEachOther) {
    AcCmEntityColor color;
    EXPECT_TRUE(color.isByLayer());
    EXPECT_EQ(color.colorIndex(), 256);

    color.setColorIndex(0);
    EXPECT_TRUE(color.isByBlock());
    color.setColorIndex(30);
    EXPECT_TRUE(color.isByACI());
    EXPECT_EQ(color.trueColor(), 0xFF7F00u);
    color.setColorIndex(300); // not a colour: unchanged
    EXPECT_EQ(color.colorIndex(), 30);

    color.setRGB(250, 2, 3);
    EXPECT_TRUE(color.isByColor());
    EXPECT_EQ(color.trueColor(), 0xFA0203u);
    // (250, 2, 3) lies 5, 2 and 3 away from index 1, FF0000. Index 10 is the same red, so the tie
    // goes to the lower index.
    EXPECT_EQ(color.colorIndex(), 1); // the nearest index colour
    EXPECT_EQ(color, AcCmEntityColor(250, 2, 3));
    EXPECT_NE(color, AcCmEntityColor::fromColorIndex(1));
}

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

class FixedText : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedText, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(formatFixed(GetParam().value, GetParam().decimals), GetParam().text)
        << GetParam().value << " to " << GetParam().decimals;
}

// 2.675 and 1.005 are stored as slightly smaller doubles, yet must round up, so the halves are
// those of the short decimal form. -0.0004 rounds to zero and loses its sign, 9.9996 carries into
// a new digit, and NaN and infinity ignore the decimals.
INSTANTIATE_TEST_SUITE_P(Table, FixedText,
                         ::testing::Values(FixedCase{2.675, 2, "2.68"}, FixedCase{1.005, 2, "1.01"},
                                           FixedCase{0.125, 2, "0.13"}, FixedCase{-0.125, 2, "-0.13"},
                                           FixedCase{0.5, 0, "1"}, FixedCase{-2.5, 0, "-3"},
                                           FixedCase{1234.5, 0, "1235"}, FixedCase{9.9996, 3, "10.000"},
                                           FixedCase{0.0, 2, "0.00"}, FixedCase{-0.0004, 3, "0.000"},
                                           FixedCase{-0.0, 1, "0.0"}, FixedCase{1e-20, 3, "0.000"},
                                           FixedCase{0.0005, 3, "0.001"}, FixedCase{0.00049, 3, "0.000"},
                                           FixedCase{123456789.125, 2, "123456789.13"},
                                           FixedCase{1e20, 1, "100000000000000000000.0"},
                                           FixedCase{-7.0, 3, "-7.000"}, FixedCase{3.14159, 4, "3.1416"},
                                           FixedCase{std::numeric_limits<double>::quiet_NaN(), 2, "nan"},
                                           FixedCase{-std::numeric_limits<double>::infinity(), 2, "-inf"}));

} // namespace
