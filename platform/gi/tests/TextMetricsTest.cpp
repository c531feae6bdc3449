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
