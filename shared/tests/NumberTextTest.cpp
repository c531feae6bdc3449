/*
 * Fixes how numbers are written as text and read back, including the forms with a decimal comma
 * and the rounding they share. Most tests run through a table of inputs and expected results and
 * add the input to the failure message, so that a failing row can be told from the others.
 */
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DoubleToString, ModesShapeZerosAsTheListsPrintThem)
{
    struct Case {
        double value;
        int decimals;
        int mode;
        const wchar_t* text;
    };
    const Case cases[] = {
        {0.5, 2, 0, L"0.50"},  {0.5, 2, 1, L".50"},    {0.5, 2, 2, L"0.5"}, {0.5, 2, 3, L".5"},
        {3.0, 0, 0, L"3"},     {3.0, 2, 2, L"3"},      {2.5, 2, 2, L"2.5"}, {10.0, 0, 2, L"10"},
        {100.0, 0, 3, L"100"}, {2.675, 2, 0, L"2.68"}, {-2.5, 0, 0, L"-3"}, {12.0, 1, 0, L"12.0"},
        // What cannot be written is left empty, never shown as zero.
        {1e15, 2, 1, L""},     {-1e16, 0, 0, L""},     {HUGE_VAL, 3, 3, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doubleToString(c.value, c.decimals, c.mode), CString(c.text))
            << c.value << " with " << c.decimals << " decimals, mode " << c.mode;
}

TEST(NumberText, ThousandsSeparatorsGroupOnlyTheDigitsBeforeTheComma)
{
    // The minus sign is not counted as a digit, so -123,5 gets no point. A text without a comma,
    // such as 1234, is left as it is.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"1234567,89", L"1.234.567,89"},
        {L"-1234,5", L"-1.234,5"},
        {L"-123,5", L"-123,5"},
        {L"123,4", L"123,4"},
        {L"1234", L"1234"},
        {L"1000,00", L"1.000,00"},
    };
    for (const auto& [in, out] : cases) {
        CString text(in);
        insertThousandsSeparators(text);
        EXPECT_EQ(text, CString(out)) << CString(in);
    }
}

TEST(NumberText, ZeroTextsAndDecimalCommaTextsFollowTheOneRounding)
{
    // A sign in front, even plus-minus, and either decimal separator still make a zero.
    for (const wchar_t* zero : {L"0", L"0.000", L"\u00B10.000", L"0,00", L"+0"})
        EXPECT_TRUE(isZeroText(zero)) << CString(zero);
    // An empty text and a lone sign hold no digit and are not zero.
    for (const wchar_t* other : {L"0.001", L"-1", L"", L"-", L"10"})
        EXPECT_FALSE(isZeroText(other)) << CString(other);
    EXPECT_EQ(doubleToString(-0.0004, 3, 0), CString(L"0.000")) << "no negative zero";

    // A value that rounds to zero loses its minus sign: -0.0004 becomes 0,000.
    const std::pair<double, const wchar_t*> cases[] = {
        {1234.567, L"1.234,567"}, {0.5, L"0,500"},     {-123.456, L"-123,456"},
        {-0.0004, L"0,000"},      {2.0005, L"2,001"}, {-1234567.0, L"-1.234.567,000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(decimalCommaText(value, 3), CString(text)) << value;
}

TEST(NumberText, SpaceOutTextLetterSpacesCapitals)
{
    CString text(L"ab c");
    // The space between the words is spaced out like a letter, which makes three spaces between B
    // and C. The argument itself is changed as well as returned.
    EXPECT_EQ(spaceOutText(text), CString(L"A B   C"));
    EXPECT_EQ(text, CString(L"A B   C"));
}

TEST(NumberText, LenientReadingsTakeTheLeadingNumber)
{
    // The two readings can differ on one text: 1e3 is 1 as an integer, which stops at the letter,
    // but 1000 as a real. A comma ends both, and an integer too large for int stops at 2147483647.
    const std::tuple<const wchar_t*, int, double> cases[] = {
        {L"2.7", 2, 2.7},
        {L"  -12abc", -12, -12.0},
        {L"abc", 0, 0.0},
        {L"", 0, 0.0},
        {L"+5", 5, 5.0},
        {L"1e3", 1, 1000.0},
        {L".5", 0, 0.5},
        {L"12,5", 12, 12.0},
        {L"99999999999", 2147483647, 99999999999.0},
        {L"3.", 3, 3.0},
        {L"-", 0, 0.0},
    };
    for (const auto& [text, integer, real] : cases) {
        EXPECT_EQ(textToInt(text), integer) << CString(text);
        EXPECT_DOUBLE_EQ(textToDouble(text), real) << CString(text);
    }
}

TEST(NumberText, RemoveLeadingZeroDropsOnlyOneZero)
{
    EXPECT_EQ(removeLeadingZero(L"0.5"), CString(L".5"));
    // The second zero stays, so a text of zeros does not become empty.
    EXPECT_EQ(removeLeadingZero(L"00"), CString(L"0"));
    EXPECT_EQ(removeLeadingZero(L"5"), CString(L"5"));
    EXPECT_EQ(removeLeadingZero(L""), CString(L""));
}
