/*
 * Measures text and expands control codes such as %%c, comparing the results with tables of
 * expected values. The measuring cases give widths in font units, which the test scales by the
 * same height, width factor and slant that it gives the style. extentsBox and extents get the same
 * input and must agree. The code tables fix which written sequences become which characters, and
 * shownText adds the length limit and the raw switch.
 */
#include "gi/AcGiTextStyle.h"
#include "gi/TextControlCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Liberation Sans: capitals are 1409 font units high; advances in font units.
constexpr double kCapHeightUnits = 1409.0;
// Cases add these up to state a width: ABC is 1366 + 1366 + 1479 = 4211 units.
constexpr int kA = 1366, kB = 1366, kC = 1479, kW = 1933, kI = 455, kN = 1139, kSpace = 569, kDigit = 1139;
constexpr int kADiaeresis = 1139, kDegree = 819, kOSlash = 1593, kPercent = 1821;

double degrees(double d) {
    return d * std::numbers::pi / 180.0;
}

struct ExtentsCase {
    const wchar_t* text;
    // With -1 the text runs to its terminator; 2 on ABC measures AB alone.
    int length;
    bool raw;
    bool penups;
    double height;
    double xScale;
    double oblique;
    int leadingUnits; // advance before the first character that counts
    int widthUnits;   // advance of the characters that count
};

class TextExtents : public ::testing::TestWithParam<ExtentsCase> {};

TEST_P(TextExtents, BoxFollowsAdvancesCapHeightWidthFactorAndSlant) {
    const ExtentsCase& c = GetParam();
    AcGiTextStyle style(L"arial.ttf", L"", 1.0, c.xScale, c.oblique);
    style.setTextSize(c.height);

    AcGePoint2d extMin;
    AcGePoint2d extMax;
    style.extentsBox(c.text, c.penups, c.length, c.raw, extMin, extMax);

    // The text height is the height of a capital, so one font unit is height * xScale / 1409. ABC
    // at height 2.5 and factor 1 is 4211 * 2.5 / 1409, about 7.4716 wide.
    const double unit = c.height * c.xScale / kCapHeightUnits;
    const double slant = c.height * std::tan(c.oblique);
    // The slant shifts only the top of the box: a positive one raises the maximum, a negative one
    // lowers the minimum. At height 2 and 15 degrees the shift is about 0.536.
    EXPECT_NEAR(extMin.x, c.leadingUnits * unit + std::min(slant, 0.0), 1e-12);
    EXPECT_NEAR(extMax.x, (c.leadingUnits + c.widthUnits) * unit + std::max(slant, 0.0), 1e-12);
    EXPECT_DOUBLE_EQ(extMin.y, 0.0);
    EXPECT_DOUBLE_EQ(extMax.y, c.height);

    const AcGePoint2d size = style.extents(c.text, c.penups, c.length, c.raw);
    EXPECT_NEAR(size.x, extMax.x - extMin.x, 1e-12);
    EXPECT_NEAR(size.y, c.height, 1e-12);
}

// With two leading spaces left out at height 5, 1138 units put the left edge at about 4.038, and
// the 2732 units of AB end at about 13.733. %%c12 expects the advance of U+00D8, although the code
// table below expands %%c to U+2205.
INSTANTIATE_TEST_SUITE_P(
    Table, TextExtents,
    ::testing::Values(ExtentsCase{L"ABC", -1, false, true, 2.5, 1.0, 0.0, 0, kA + kB + kC},
                      ExtentsCase{L"ABC", -1, false, true, 2.5, 0.8, 0.0, 0, kA + kB + kC},
                      ExtentsCase{L"ABC", 2, false, true, 10.0, 1.0, 0.0, 0, kA + kB},
                      ExtentsCase{L"Wi", -1, false, true, 40.0, 1.0, 0.0, 0, kW + kI},
                      ExtentsCase{L"\u00E4\u00B0\u00D8", -1, false, true, 3.5, 1.0, 0.0, 0,
                                  kADiaeresis + kDegree + kOSlash},
                      // Codes are measured as the characters they show, unless the text is raw.
                      ExtentsCase{L"%%c12", -1, false, true, 1.0, 1.0, 0.0, 0, kOSlash + 2 * kDigit},
                      ExtentsCase{L"%%%", -1, true, true, 1.0, 1.0, 0.0, 0, 3 * kPercent},
                      // A character the font lacks advances like "n".
                      ExtentsCase{L"\u4E2D", -1, false, true, 1.0, 1.0, 0.0, 0, kN},
                      ExtentsCase{L"ABC", -1, false, true, 2.0, 1.0, degrees(15.0), 0, kA + kB + kC},
                      ExtentsCase{L"ABC", -1, false, true, 2.0, 1.0, degrees(-15.0), 0, kA + kB + kC},
                      // Spaces at either end count only with penups.
                      ExtentsCase{L"  AB ", -1, false, false, 5.0, 1.0, 0.0, 2 * kSpace, kA + kB},
                      ExtentsCase{L"  AB ", -1, false, true, 5.0, 1.0, 0.0, 0, 3 * kSpace + kA + kB}));

TEST(TextExtentsEdges, NothingToMeasureGivesAnEmptyBox) {
    const AcGiTextStyle style(L"arial.ttf", L"", 2.5, 1.0, degrees(15.0));
    for (const wchar_t* text : {L"", L"   "}) {
        // Starting at 9,9 exposes a call that leaves its outputs untouched; the slanted style
        // exposes one that adds slant to an empty width.
        AcGePoint2d extMin(9, 9);
        AcGePoint2d extMax(9, 9);
        style.extentsBox(text, false, -1, false, extMin, extMax);
        EXPECT_TRUE(extMin.isEqualTo(AcGePoint2d::kOrigin)) << "text '" << text << "'";
        EXPECT_TRUE(extMax.isEqualTo(AcGePoint2d::kOrigin)) << "text '" << text << "'";
    }
    EXPECT_TRUE(style.extents(nullptr, true, -1, false).isEqualTo(AcGePoint2d::kOrigin));
}

TEST(TextStyleRecord, KeepsTheValuesOfTheRecordAndAlwaysLoadsItsFont) {
    AcGiTextStyle style(L"arial.ttf", L"bigfont.shx", 2.5, 0.9, degrees(10.0), true, false, L"KOBAR");
    EXPECT_STREQ(style.fileName(), L"arial.ttf");
    EXPECT_STREQ(style.bigFontFileName(), L"bigfont.shx");
    EXPECT_STREQ(style.styleName(), L"KOBAR");
    EXPECT_DOUBLE_EQ(style.textSize(), 2.5);
    EXPECT_DOUBLE_EQ(style.xScale(), 0.9);
    EXPECT_DOUBLE_EQ(style.obliquingAngle(), degrees(10.0));
    EXPECT_TRUE(style.isBackward());
    EXPECT_FALSE(style.isUpsideDown());
    EXPECT_EQ(style.loadStyleRec(), 3);
    style.setBigFontFileName(nullptr);
    EXPECT_EQ(style.loadStyleRec(), 1);
}

struct CodeCase {
    const wchar_t* written;
    const wchar_t* shown;
};

class TextCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(TextCodes, ShowAsTheHostShowsThem) {
    EXPECT_EQ(expandTextControlCodes(GetParam().written), GetParam().shown);
}

// %%u and %%o leave no character behind, and %% with three digits is a decimal character code: 176
// is U+00B0. \U+ needs four hexadecimal digits, so both 12 and 12G4 stay.
INSTANTIATE_TEST_SUITE_P(
    Table, TextCodes,
    ::testing::Values(CodeCase{L"90%%d", L"90\u00B0"}, CodeCase{L"%%P5", L"\u00B15"},
                      CodeCase{L"%%c12", L"\u220512"}, CodeCase{L"%%C12", L"\u220512"},
                      CodeCase{L"100%%%", L"100%"}, CodeCase{L"%%uPos%%u %%o1", L"Pos 1"},
                      CodeCase{L"%%176", L"\u00B0"}, CodeCase{L"\\U+00D8 12", L"\u00D8 12"},
                      CodeCase{L"\\u+2205", L"\u2205"},
                      // Incomplete or unknown codes stay as written.
                      CodeCase{L"50%", L"50%"}, CodeCase{L"%%", L"%%"}, CodeCase{L"%%x", L"%%x"},
                      CodeCase{L"%%17", L"%%17"}, CodeCase{L"\\U+12G4", L"\\U+12G4"},
                      CodeCase{L"\\U+12", L"\\U+12"}));

TEST(ShownText, TakesTheGivenLengthAndLeavesRawTextAlone) {
    // The length counts written characters and applies before expansion: 3 takes just %%d.
    // Expanding first would leave AB after the degree sign.
    EXPECT_EQ(shownText(L"%%dABC", 3, false), L"\u00B0");
    EXPECT_EQ(shownText(L"%%dABC", 3, true), L"%%d");
    EXPECT_EQ(shownText(L"AB", 10, false), L"AB");
    EXPECT_EQ(shownText(nullptr, -1, false), L"");
}

} // namespace
