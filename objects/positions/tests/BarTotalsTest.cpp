/*
 * Checks how the lengths of a bar's segments add up to its total, start and end lengths and to the
 * growth between the last two. Each totals test lists the segments as entries, hook legs and
 * connecting pieces included where they matter, and passes bundle sizes or a running-metre length
 * as optional extras. Totals come out in whole centimetres and stay within an int. The last test
 * covers the letters of variable segments and the lengths of single bars.
 */
#include "BarTotals.h"

#include "BarShapeValues.h"
#include "CentimetreLengths.h"
#include "SegmentLengthTypes.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// A fixed entry has its length in the last field; the start and end values stay 0.
SegmentLengthEntry fixed(int length)
{
    return {kLenTypeFixed, 0.0, 0.0, length};
}

// A variable entry is the reverse: it is described by its start and end values, and the fixed
// length stays 0.
SegmentLengthEntry variable(double start, double end)
{
    return {kLenTypeFirstVariable, start, end, 0};
}

TEST(BarTotals, LBarOfTheWorkedExample)
{
    // An L-bar of 1000 and 500 mm: no hooks, so the hook legs and connecting pieces count 0.
    const std::vector<SegmentLengthEntry> entries{fixed(0), fixed(0), fixed(1000), fixed(500), fixed(0), fixed(0)};
    EXPECT_EQ(barTotalLength(entries, std::nullopt, std::nullopt), 1500);
    EXPECT_EQ(barStartLength(entries, std::nullopt), 1500);
    EXPECT_EQ(barEndLength(entries, std::nullopt), 1500);
}

TEST(BarTotals, TotalsAreTruncatedToWholeCentimetres)
{
    const std::vector<SegmentLengthEntry> entries{fixed(1000), variable(233.9, 1005.7)};
    // 1000 + (233.9 + 1005.7) / 2 truncated = 1619, kept as 1610.
    EXPECT_EQ(barTotalLength(entries, std::nullopt, std::nullopt), 1610);
    // The start is 1000 + 233.9 = 1233.9, cut to 1230, and the end 1000 + 1005.7 = 2005.7, cut to
    // 2000.
    EXPECT_EQ(barStartLength(entries, std::nullopt), 1230);
    EXPECT_EQ(barEndLength(entries, std::nullopt), 2000);
    // The growth is cut to whole millimetres, not centimetres: 1005.7 - 233.9 = 771.8 gives 771.
    EXPECT_EQ(barTotalDelta(entries), 771);
}

TEST(BarTotals, RunningMetreSegmentCountsItsRunNeverTheMarker)
{
    const std::vector<SegmentLengthEntry> entries{fixed(0), fixed(0), fixed(kRunningMeterLength), fixed(0), fixed(0)};
    EXPECT_EQ(barTotalLength(entries, std::nullopt, 26200), 26200);
    EXPECT_EQ(barStartLength(entries, 26200), 26200);
    EXPECT_EQ(barEndLength(entries, 26200), 26200);
    // Without its data the run adds nothing.
    EXPECT_EQ(barTotalLength(entries, std::nullopt, std::nullopt), 0);
    EXPECT_EQ(barStartLength(entries, std::nullopt), 0);
}

TEST(BarTotals, CircleBarAndBundles)
{
    // Overlap and circumference make 404.5 + 3140 = 3544.5, cut to 3540. The start length takes
    // the overlap alone.
    const std::vector<SegmentLengthEntry> circle{
        fixed(0), fixed(0), {kLenTypeCircleOverlap, 404.5, 0, 0}, {kLenTypeCircleEntry, 0, 0, 3140},
        fixed(0), fixed(0)};
    EXPECT_EQ(barTotalLength(circle, std::nullopt, std::nullopt), 3540);
    EXPECT_EQ(barStartLength(circle, std::nullopt), 400);

    // Five bars spread evenly over 1000 to 1040 lie 10 apart, so the second bundle begins with the
    // fourth bar, at 1030. The mean is (3 * 1000 + 2 * 1030) / 5 = 1012; without bundles it is
    // 1020.
    const std::vector<SegmentLengthEntry> bundled{fixed(500), variable(1000, 1040)};
    // Bundles 3 and 2 cut at 1000 and 1030: the mean bar 1012.
    EXPECT_EQ(barTotalLength(bundled, AcArray<int>{3, 2}, std::nullopt), 1510);
    EXPECT_EQ(barTotalLength(bundled, std::nullopt, std::nullopt), 1520);
}

// Labels of a damaged drawing can hold more than a bar: the totals take the longest an int holds.
TEST(BarTotals, TotalsBeyondWhatAnIntHoldsTakeTheLongest)
{
    struct Case {
        std::string name;
        std::vector<SegmentLengthEntry> entries;
        int total;
        int start;
        int end;
        int delta;
    };
    const int longest = kLongestWholeCentimetres;
    // Lengths stop at the longest whole centimetre, but the growth stops at INT_MAX or INT_MIN. In
    // the last case each growth of 2e9 still fits an int and only their sum of 4e9 does not, while
    // the total uses the means, 1e9 + 1e9.
    const Case cases[] = {
        {"two segments at the limit", {fixed(longest), fixed(longest)}, longest, longest, longest, 0},
        {"variable lengths beyond an int", {fixed(1000), variable(1e10, 3e10)}, longest, longest, longest, INT_MAX},
        {"falling beyond an int", {variable(3e10, 1e10), variable(3e10, 1e10)}, longest, longest, longest, INT_MIN},
        {"two growths of 2000 km", {variable(0, 2e9), variable(0, 2e9)}, 2'000'000'000, 0, longest, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(barTotalLength(c.entries, std::nullopt, std::nullopt), c.total) << c.name;
        EXPECT_EQ(barStartLength(c.entries, std::nullopt), c.start) << c.name;
        EXPECT_EQ(barEndLength(c.entries, std::nullopt), c.end) << c.name;
        EXPECT_EQ(barTotalDelta(c.entries), c.delta) << c.name;
    }
}

TEST(BarTotals, LettersAndBarLengthsOfVariablePositions)
{
    EXPECT_EQ(variableSegmentLetter(0), CString(L"A"));
    EXPECT_EQ(variableSegmentLetter(2), CString(L"C"));
    EXPECT_EQ(variableSegmentLetter(9), CString(L"J"));
    // Index 9 is J, but index 10 gives Z instead of K.
    EXPECT_EQ(variableSegmentLetter(10), CString(L"Z"));
    // Each inner array holds one segment's length per bar, so bar 0 is 500 + 1000 + 10 and bar 1
    // is 500 + 1100 + 20.
    const AcArray<double> lengths = variableBarLengths(500, {AcArray<double>{1000, 1100}, AcArray<double>{10, 20}}, 2);
    ASSERT_EQ(lengths.length(), 2);
    EXPECT_DOUBLE_EQ(lengths[0], 1510);
    EXPECT_DOUBLE_EQ(lengths[1], 1620);
}

} // namespace
