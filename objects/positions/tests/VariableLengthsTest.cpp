/*
 * Checks how a run of bars between a start and an end length is divided into single lengths and
 * grouped into bundles. The groups that bundleGroups finds are the input of bundleLengths and
 * bundleAverage, so the last test reuses the group counts expected in the one before.
 */
#include "VariableLengths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template <class T> std::vector<T> toVector(const AcArray<T>& array)
{
    return std::vector<T>(array.asArrayPtr(), array.asArrayPtr() + array.length());
}

TEST(VariableLengths, SingleBarsRunEvenlyInWholeCentimetres)
{
    EXPECT_EQ(toVector(singleBarLengths(1000, 1400, 5)), (std::vector<double>{1000, 1100, 1200, 1300, 1400}));
    // The step is 10 / 2 = 5: the middle bar's 1005 is rounded up to 1010.
    EXPECT_EQ(toVector(singleBarLengths(1000, 1010, 3)), (std::vector<double>{1000, 1010, 1010}));
    // One bar has nothing to step over: it takes the start length.
    EXPECT_EQ(toVector(singleBarLengths(1000, 1400, 1)), (std::vector<double>{1000}));
    EXPECT_TRUE(singleBarLengths(1000, 1400, 0).isEmpty());
}

TEST(VariableLengths, BundlesGroupBarsWithinTheBundleStep)
{
    struct Case {
        std::string name;
        double start;
        double end;
        int bundle;
        int pieces;
        std::vector<int> groups;
    };
    // Lengths from 1000 to 1040 in steps of 10 group from the short end: 1000 to 1020 stay within
    // 25, 1030 and 1040 follow, so falling bars give the same groups reversed.
    const Case cases[] = {
        {"rising", 1000, 1040, 25, 5, {3, 2}},
        {"falling", 1040, 1000, 25, 5, {2, 3}},
        {"steps beyond the bundle step", 1000, 1400, 50, 5, {1, 1, 1, 2}},
        {"all in one bundle", 1000, 1010, 100, 4, {4}},
        {"one bar is one bundle of one", 1000, 1400, 25, 1, {1}},
        {"no bars no bundle", 1000, 1400, 25, 0, {}},
        {"no bundle step", 1000, 1040, 0, 3, {1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toVector(bundleGroups(c.start, c.end, c.bundle, c.pieces)), c.groups) << c.name;
}

TEST(VariableLengths, BundleLengthsAndAverage)
{
    const AcArray<int> rising{3, 2};
    EXPECT_EQ(toVector(bundleLengths(1000, 1040, rising)), (std::vector<double>{1000, 1030}));
    EXPECT_DOUBLE_EQ(bundleAverage(1000, 1040, rising), (3 * 1000 + 2 * 1030) / 5.0);
    const AcArray<int> falling{2, 3};
    // Each bundle takes the length of its shortest bar: 1040 and 1030 give 1030.
    EXPECT_EQ(toVector(bundleLengths(1040, 1000, falling)), (std::vector<double>{1030, 1000}));
    // A single bar is cut at the start length.
    EXPECT_EQ(toVector(bundleLengths(1000, 1400, AcArray<int>{1})), (std::vector<double>{1000}));
    EXPECT_DOUBLE_EQ(bundleAverage(1000, 1400, AcArray<int>{1}), 1000);
    // Without groups the mean of both ends is returned.
    EXPECT_DOUBLE_EQ(bundleAverage(1000, 1400, AcArray<int>{}), 1200);
}

} // namespace
