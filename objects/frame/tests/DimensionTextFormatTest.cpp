/*
 * Drives formatDimensionText with hand-built states and compares the texts it leaves in them. The
 * function reads its input from a DimensionState and writes its results back into the same object,
 * so each call here gets a fresh state. A table of rows, turned into states by stateFor, covers
 * rounding, padding and unit conversion; the single tests set just the fields they need and leave
 * the rest at their defaults.
 */
#include "DimensionState.h"
#include "DimensionTextFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NumberCase {
    std::string name;
    // Millimetres per unit, like dimensionUnit: the number shown is measurement * unit /
    // dimensionUnit, so 1260 at 1 and 10 gives 126 centimetres before rounding.
    int unit;
    int dimensionUnit;
    // Decimal places counted in metres whatever unit is shown: 1234.56 mm becomes 1000 at 0, 1230
    // at 2 and 1234.6 at 4.
    int precision;
    int zeroMode;
    // Limits the zeros added to a whole number to one: 123 with zeroMode 2 gives 123.0 instead of
    // 123.00.
    bool padOne;
    double measurement;
    std::wstring expected;
};

DimensionState stateFor(const NumberCase& c)
{
    DimensionState state;
    state.unit = c.unit;
    state.dimensionUnit = c.dimensionUnit;
    state.precision = c.precision;
    state.zeroMode = c.zeroMode;
    state.padOne = c.padOne;
    state.measurement = c.measurement;
    state.decimalSeparator = L".";
    return state;
}

class DimensionNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(DimensionNumbers, PrimaryText)
{
    DimensionState state = stateFor(GetParam());
    formatDimensionText(state, false, 1.0);
    EXPECT_EQ(state.primaryText.str(), L"\\A1;" + GetParam().expected);
    EXPECT_FALSE(state.fixedText);
}

INSTANTIATE_TEST_SUITE_P(
    Units, DimensionNumbers,
    ::testing::Values(
        NumberCase{"MmWholeMetres", 1, 1, 0, 0, false, 1234.56, L"1000"},
        NumberCase{"MmTens", 1, 1, 2, 0, false, 1234.56, L"1230"},
        NumberCase{"MmOnes", 1, 1, 3, 0, false, 1234.56, L"1235"},
        NumberCase{"MmOneDecimal", 1, 1, 4, 0, false, 1234.56, L"1234.6"},
        NumberCase{"MmOneDecimalKeepsZero", 1, 1, 4, 1, false, 1234.0, L"1234.0"},
        NumberCase{"MmTwoDecimalsTooManyZeros", 1, 1, 5, 3, false, 1234.0, L""},
        NumberCase{"CmTwoDecimals", 10, 10, 4, 2, false, 123.45, L"123.45"},
        NumberCase{"CmPadded", 10, 10, 4, 2, false, 123.4, L"123.40"},
        NumberCase{"CmPadOne", 10, 10, 4, 2, true, 123.0, L"123.0"},
        NumberCase{"CmPadMissingPoint", 10, 10, 5, 3, false, 123.0, L"123.000"},
        NumberCase{"CmWholeMetres", 1, 10, 0, 0, false, 1260.0, L"100"},
        NumberCase{"MetresPadded", 1, 1000, 3, 4, false, 1250.0, L"1.2500"},
        NumberCase{"MetresHundred", 1000, 1000, 2, 0, false, 100.0, L"100"},
        NumberCase{"UnknownUnit", 1, 7, 2, 0, false, 1234.0, L""}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

TEST(DimensionText, AutomaticUnitChoosesCentimetresBelowOneMetre)
{
    for (auto [measurement, expected, unit] : {std::tuple{850.0, L"85cm", kDimensionUnitCentimetre},
                                               std::tuple{1200.0, L"1.200m", kDimensionUnitMetre}}) {
        // Must be new for each pass: the call replaces the automatic unit by the one it chose, and
        // the next pass would find that fixed.
        DimensionState state;
        state.unit = 1;
        state.dimensionUnit = kDimensionUnitAutomatic;
        state.precision = 2;
        state.zeroMode = 3;
        state.showUnit = true;
        state.measurement = measurement;
        formatDimensionText(state, false, 1.0);
        EXPECT_EQ(state.primaryText.str(), std::wstring(L"\\A1;") + expected);
        EXPECT_EQ(state.dimensionUnit, unit);
    }
}

TEST(DimensionText, AutomaticCentimetresNeedTwoDecimalsFewer)
{
    DimensionState state;
    state.unit = 1;
    // Shown in centimetres, a metre value has its point two places further right, so the padding
    // drops from 4 to 2.
    state.precision = 2;
    state.zeroMode = 4;
    state.measurement = 850.0;
    formatDimensionText(state, false, 1.0);
    EXPECT_EQ(state.zeroMode, 2);
}

TEST(DimensionText, RoundsToHalfCentimetres)
{
    // Doubling, rounding and halving leads to the expected values: 12.34 becomes 24.68, then 25,
    // then 12.5.
    for (auto [measurement, expected] : {std::pair{12.34, L"12.5"}, std::pair{12.21, L"12"}, std::pair{12.81, L"13"}}) {
        DimensionState state;
        state.unit = 10;
        state.dimensionUnit = kDimensionUnitCentimetre;
        state.precision = 3;
        state.roundHalf = true;
        state.measurement = measurement;
        formatDimensionText(state, false, 1.0);
        EXPECT_EQ(state.primaryText.str(), std::wstring(L"\\A1;") + expected) << measurement;
    }
}

TEST(DimensionText, SuperscriptRaisesTheLastDigits)
{
    struct Case {
        int unit;
        int dimensionUnit;
        double measurement;
        const wchar_t* expected;
    };
    // The millimetre digit is raised: the 5 of 123.5 cm, whose separator goes, and the 5 of 1.235
    // m. 1.2 m has no such digit and stays plain. The factor 1.333 undoes 0.75, bringing later
    // text back to full height.
    for (const Case& c : {Case{10, 10, 123.5, L"123\\H0.75x;\\S5^;\\H1.333x;"},
                          Case{1000, 1000, 1.235, L"1,23\\H0.75x;\\S5^;\\H1.333x;"},
                          Case{1000, 1000, 1.2, L"1,2"}}) {
        DimensionState state;
        state.unit = c.unit;
        state.dimensionUnit = c.dimensionUnit;
        state.precision = 3;
        state.zeroMode = 1;
        state.superscript = true;
        state.decimalSeparator = L",";
        state.measurement = c.measurement;
        formatDimensionText(state, false, 1.0);
        EXPECT_EQ(state.primaryText.str(), std::wstring(L"\\A1;") + c.expected) << c.measurement;
    }
}

TEST(DimensionText, PrefixesAndSuffixesFrameTheNumber)
{
    DimensionState state;
    state.unit = 1;
    state.dimensionUnit = kDimensionUnitMillimetre;
    state.precision = 3;
    state.measurement = 500.0;
    // The number goes into the affix first, giving L=500\Pmm with \X turned into \P, and that
    // result replaces <> here. The alternate number is 500 * 0.1 = 50.
    state.textOverride = L"ca. <> !";
    state.primaryAffix = L"L=<>\\Xmm";
    state.alternateAffix = L"[] in";
    state.alternateText = L"old";
    formatDimensionText(state, true, 0.1);
    EXPECT_FALSE(state.fixedText);
    EXPECT_EQ(state.primaryText.str(), L"\\A1;ca. L=500\\Pmm !");
    EXPECT_EQ(state.alternateText.str(), L"\\A1;50 in");
}

TEST(DimensionText, OverrideWithoutPlaceholderIsFixedAndAlternateKeptWhenNotShown)
{
    DimensionState state;
    state.unit = 1;
    state.dimensionUnit = kDimensionUnitMillimetre;
    state.precision = 5;
    state.zeroMode = 3;
    // With no <> in it, the override sets fixedText but does not appear in primaryText, which is
    // still built from number and affix.
    state.textOverride = L"see detail";
    state.primaryAffix = L"mm";
    state.alternateText = L"old";
    formatDimensionText(state, false, 1.0);
    EXPECT_TRUE(state.fixedText);
    // The number is empty, the suffix stays.
    EXPECT_EQ(state.primaryText.str(), L"\\A1;mm");
    EXPECT_EQ(state.alternateText.str(), L"old");
}

} // namespace
