// The wording rules of placed-bar labels: pieces expression, spacing text, remark lines and the
// text direction by the direction mode.
#include "BezVerlegtTextRules.h"

#include "GeometryHelpers.h"
#include "NumberText.h"
#include "RealComparisons.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Checks the pure text and direction rules of the labels, with no drawing involved. Most tests run
// a table of inputs and expected results or a row of direct comparisons, so a new rule usually
// means a new row. This helper turns a braced list into the AcArray that the piece and spacing
// functions take, keeping order and repeats, and an empty list gives an empty array.
AcArray<int> listOf(std::initializer_list<int> values)
{
    AcArray<int> list;
    for (int value : values)
        list.append(value);
    return list;
}

TEST(BezVerlegtTextRules, PiecesExpression)
{
    struct Case {
        // The list does not own its numbers. Their storage lives as long as the cases array, which
        // covers the loop below.
        std::initializer_list<int> pieces;
        int multi;
        bool hideMulti;
        bool onlySum;
        const wchar_t* expected;
    };
    // A multiplier of 1 or a hidden one is left out, and the brackets go with it: 2*(2+3+4)
    // becomes 2+3+4. With only the sum wanted, 2+3+4 is written as 9, giving 2*9. A single count
    // of zero leaves no number but keeps the multiplier as 2*, while an empty list gives no text
    // even with multiplier 4.
    const Case cases[] = {
        {{5}, 1, false, false, L"5"},
        {{5}, 3, false, false, L"3*5"},
        {{5}, 3, true, false, L"5"},
        {{0}, 1, false, false, L""},
        {{0}, 2, false, false, L"2*"},
        {{2, 3, 4}, 2, false, false, L"2*(2+3+4)"},
        {{2, 3, 4}, 2, false, true, L"2*9"},
        {{2, 3, 4}, 1, false, false, L"2+3+4"},
        {{2, 3, 4}, 2, true, false, L"2+3+4"},
        {{}, 4, false, false, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(piecesExpression(listOf(c.pieces), c.multi, c.hideMulti, c.onlySum), CString(c.expected))
            << c.expected;
}

TEST(BezVerlegtTextRules, SpacingTextShowsARepeatOnceOnlyForUpToTwoEntries)
{
    // The caller supplies the number format, here millimetres to centimetres, so 150 becomes 15.
    // The slash in front of each entry comes from spacingText.
    const auto centimetres = [](int spacing) { return intToString(spacing / 10); };
    EXPECT_EQ(spacingText(listOf({150, 150}), centimetres), CString(L"/15"));
    EXPECT_EQ(spacingText(listOf({150, 150, 150}), centimetres), CString(L"/15/15/15"));
    EXPECT_EQ(spacingText(listOf({150, 200}), centimetres), CString(L"/15/20"));
    // A spacing of 0 is skipped together with its slash, and a list holding nothing else gives an
    // empty text.
    EXPECT_EQ(spacingText(listOf({0, 150}), centimetres), CString(L"/15"));
    EXPECT_EQ(spacingText(listOf({0}), centimetres), CString(L""));
}

TEST(BezVerlegtTextRules, RemarkLines)
{
    EXPECT_EQ(memoLine1(L"A"), CString(L"A"));
    EXPECT_EQ(memoLine2(L"A"), CString(L""));
    EXPECT_EQ(memoLine1(L"A\nB"), CString(L"A"));
    EXPECT_EQ(memoLine2(L"A\nB"), CString(L"B"));
    // A break at the very start leaves the first line empty; the second line does not move up.
    EXPECT_EQ(memoLine1(L"\nB"), CString(L""));
}

TEST(BezVerlegtTextRules, TextDirectionByMode)
{
    const AcGeVector3d x = AcGeVector3d::kXAxis;
    const AcGeVector3d y = AcGeVector3d::kYAxis;
    struct Case {
        const char* name;
        AcGeVector3d across;
        AcGeVector3d along;
        int directMode;
        int sideMode;
        bool beyondEnd;
        bool ortho;
        double rotation;
        int lineMode;
        AcGeVector3d expected;
    };
    // Each expected vector follows from across and along. In the vertical row y turned by π/2
    // gives -x, which is reversed to x to read from the left. In the row with line mode and other
    // side, x is reversed twice and stays x. A free angle yields the zero vector, so no direction
    // is prescribed.
    const Case cases[] = {
        // Horizontal: kept on the boundary 3π/2 of the across direction, reversed inside.
        {"horizontal, across down", -y, x, 2, 0, false, false, 0.0, 0, x},
        {"horizontal, across left", AcGeVector3d(-1, 0.1, 0).normal(), y, 2, 0, false, false, 0.0, 0, -x},
        {"horizontal, other side", -y, x, 2, 1, false, false, 0.0, 0, -x},
        {"vertical turned by the marker, read from the left", x, y, 3, 0, false, false, kKobarPi / 2.0, 0, x},
        // Aligned: the line mode reverses, the other side reverses again.
        {"aligned", y, x, 0, 0, false, false, 0.0, 0, x},
        {"aligned, line mode", y, x, 0, 0, false, false, 0.0, 1, -x},
        {"aligned, line mode, other side", y, x, 0, 1, false, false, 0.0, 1, x},
        {"aligned, ortho", y, x, 0, 0, false, true, 0.0, 1, x},
        {"aligned beyond an end", y, x, 0, 1, true, false, 0.0, 1, x},
        // Normal: across, and beyond an end across made to read from the left.
        {"normal", y, x, 1, 0, false, false, 0.0, 0, y},
        {"normal, other side", y, x, 1, 1, false, false, 0.0, 0, -y},
        {"normal beyond an end", -x, y, 1, 0, true, false, 0.0, 0, x},
        {"free angle", y, x, 4, 0, false, false, 0.0, 0, AcGeVector3d()},
    };
    for (const Case& c : cases) {
        const AcGeVector3d got =
            labelTextDirection(c.across, c.along, c.directMode, c.sideMode, c.beyondEnd, c.ortho, c.rotation, c.lineMode);
        // The comparison allows the default tolerance, because turning by a rounded π/2 leaves
        // tiny remainders in the components.
        EXPECT_TRUE(got.isEqualTo(c.expected, AcGeTol())) << c.name << ": " << got.x << "," << got.y;
    }
}

} // namespace
