/*
 * Fixes the tolerance of the real-number comparisons and what it means for rounding, directions
 * and matrices.
 */
#include "RealComparisons.h"

#include <gtest/gtest.h>

TEST(RealComparisons, ToleranceDecidesAtOneMillionth)
{
    // A difference of 0.0000005 counts as equal, one of 0.000002 does not.
    EXPECT_FALSE(isGreaterDouble(1.0000005, 1.0));
    EXPECT_TRUE(isGreaterDouble(1.000002, 1.0));
    EXPECT_TRUE(isGreaterEqualDouble(0.9999995, 1.0));
    EXPECT_FALSE(isGreaterEqualDouble(0.99999, 1.0));
    EXPECT_FALSE(isLessDouble(0.9999995, 1.0));
    EXPECT_TRUE(isLessDouble(0.99999, 1.0));
    EXPECT_TRUE(isEqualPoint({1, 2, 3}, {1, 2, 3.0000005}));
}

TEST(RealComparisons, RoundingCountsWholeUnits)
{
    // The expected values lie one below and one above the truncated number: 3.4 truncates to 3 and
    // gives 2 and 4. A number within the tolerance above its truncated value, such as 3.0000001,
    // gives that value both ways.
    const std::tuple<double, int, int> cases[] = {
        {3.0000001, 3, 3}, {3.4, 2, 4}, {2.9999995, 1, 3}, {2.5, 1, 3}, {-2.5, -3, -1}, {0.0, 0, 0},
    };
    for (const auto& [x, down, up] : cases) {
        EXPECT_EQ(roundDown(x), down) << x;
        EXPECT_EQ(roundUp(x), up) << x;
    }
}

TEST(RealComparisons, DirectionsAndMatrices)
{
    EXPECT_TRUE(isSameDirection({2, 0, 0}, {5, 0, 0}));
    EXPECT_FALSE(isSameDirection({2, 0, 0}, {-5, 0, 0}));
    // Parallel accepts opposite vectors, which the same-direction check above refuses; length
    // matters to neither.
    EXPECT_TRUE(isParallel({2, 0, 0}, {-5, 0, 0}));
    EXPECT_TRUE(isPerpendicular({1, 0, 0}, {0, 3, 0}));
    AcGeMatrix3d mirrorInYAxis;
    // Turning round the X axis alone makes the system left-handed, which no rotation can do.
    mirrorInYAxis.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d(-1, 0, 0), AcGeVector3d::kYAxis,
                                 AcGeVector3d::kZAxis);
    EXPECT_TRUE(isMirrorMatrix(mirrorInYAxis));
    EXPECT_FALSE(isMirrorMatrix(AcGeMatrix3d::rotation(1.0, AcGeVector3d::kZAxis)));
    EXPECT_TRUE(isScaleMatrix(AcGeMatrix3d::scaling(2.0)));
    EXPECT_FALSE(isScaleMatrix(AcGeMatrix3d::rotation(1.0, AcGeVector3d::kZAxis)));
}
