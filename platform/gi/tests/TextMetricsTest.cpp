#include "gi/TextMetrics.h"

#include <gtest/gtest.h>

using TextMetrics::FontWeight;

TEST(TextMetrics, PageFontsMeasureInEmOfTheirWeight)
{
    // Arial's (and Helvetica's) widths: "A" is 1366/2048 em regular, 1479/2048 bold.
    EXPECT_DOUBLE_EQ(TextMetrics::advanceInEm(L"A", FontWeight::Regular), 1366.0 / 2048.0);
    EXPECT_DOUBLE_EQ(TextMetrics::advanceInEm(L"A", FontWeight::Bold), 1479.0 / 2048.0);
    EXPECT_DOUBLE_EQ(TextMetrics::advanceInEm(L"", FontWeight::Bold), 0.0);
    EXPECT_DOUBLE_EQ(TextMetrics::capHeightInEm(FontWeight::Regular), 1409.0 / 2048.0);
}

TEST(TextMetrics, CentralEuropeanLettersMeasureAsThemselves)
{
    // "č" is as wide as "c", not as the "n" a missing letter stands in for.
    EXPECT_DOUBLE_EQ(TextMetrics::advanceInEm(L"č", FontWeight::Regular),
                     TextMetrics::advanceInEm(L"c", FontWeight::Regular));
    EXPECT_NE(TextMetrics::advanceInEm(L"č", FontWeight::Regular), TextMetrics::advanceInEm(L"n", FontWeight::Regular));
    EXPECT_DOUBLE_EQ(TextMetrics::advanceInCapHeights(U'ř'), TextMetrics::advanceInCapHeights(U'r'));
}

// What a reader shows of a text: Nimbus Sans, which PDF readers take for Helvetica, draws capitals
// 0.729 em tall where Liberation Sans' stand 0.688 em (1409 of 2048 units), and its descenders reach
// 0.218 em below the baseline; "j" hangs left of its origin. Heights are in the capitals' heights
// of Liberation Sans, as every text height is.
TEST(TextMetrics, AShownBoxHoldsTheGlyphsOfEitherFontOfArialsWidths)
{
    const double capital = 1409.0 / 2048.0;
    const TextMetrics::TextBox l = TextMetrics::shownBox(L"L", 1.0, 1.0, 0.0);
    EXPECT_NEAR(l.max.y, 0.729 / capital, 1e-3);
    EXPECT_DOUBLE_EQ(l.min.y, 0.0);
    EXPECT_DOUBLE_EQ(l.min.x, 0.0) << "never less than the capitals' box";
    EXPECT_NEAR(l.max.x, TextMetrics::advanceInCapHeights(U'L'), 1e-9);

    const TextMetrics::TextBox jg = TextMetrics::shownBox(L"jg", 2.0, 1.0, 0.0);
    EXPECT_NEAR(jg.min.y, -2.0 * 0.218 / capital, 2e-3);
    EXPECT_LT(jg.min.x, 0.0);

    // A dash shows less than its capitals' box, which it keeps.
    const TextMetrics::TextBox dash = TextMetrics::shownBox(L"-", 1.0, 1.0, 0.0);
    const TextMetrics::TextBox capitals = TextMetrics::textBox(L"-", 1.0, 1.0, 0.0, false);
    EXPECT_TRUE(dash.min.isEqualTo(capitals.min) && dash.max.isEqualTo(capitals.max));
}

TEST(TextMetrics, AShownBoxNarrowsWithTheWidthFactorAndLeavesOutSpacesAtTheEnds)
{
    const TextMetrics::TextBox wide = TextMetrics::shownBox(L"jL", 1.0, 1.0, 0.0);
    const TextMetrics::TextBox narrow = TextMetrics::shownBox(L"jL", 1.0, 0.5, 0.0);
    EXPECT_NEAR(narrow.min.x, wide.min.x / 2.0, 1e-9);
    EXPECT_NEAR(narrow.max.x, wide.max.x / 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(narrow.max.y, wide.max.y);

    const TextMetrics::TextBox spaced = TextMetrics::shownBox(L"  L  ", 1.0, 1.0, 0.0);
    const double space = TextMetrics::advanceInCapHeights(U' ');
    EXPECT_NEAR(spaced.min.x, 2.0 * space, 1e-9);
    EXPECT_NEAR(spaced.max.x, 2.0 * space + TextMetrics::advanceInCapHeights(U'L'), 1e-9);
    const TextMetrics::TextBox blank = TextMetrics::shownBox(L"   ", 1.0, 1.0, 0.0);
    EXPECT_TRUE(blank.min.isEqualTo(blank.max));
}
