/*
 * Checks the arc, angle and plane helpers against values that can be worked out by hand, with
 * angles in radians.
 */
#include "GeometryHelpers.h"

#include <gtest/gtest.h>

TEST(GeometryHelpers, ArcLengthOfAChordBeyondTheDiameterIsTheHalfCircle)
{
    // A circle of radius 1 has no chord longer than 2, so 3 is answered like 2, with half the
    // circumference.
    EXPECT_DOUBLE_EQ(getArcLength(1.0, 3.0), kKobarPi);
    EXPECT_DOUBLE_EQ(getArcLength(1.0, 2.0), kKobarPi);
    EXPECT_NEAR(getChordLength(1.0, getArcLength(1.0, 1.2)), 1.2, 1e-12);
}

TEST(GeometryHelpers, AnglesBetweenDirectionsRunCounterClockwise)
{
    EXPECT_NEAR(getAngleBetween(0.0, kKobarPi / 2), kKobarPi / 2, 1e-12);
    // The order of the arguments matters: from a quarter turn on to zero, counter-clockwise, is
    // three quarters of a turn.
    EXPECT_NEAR(getAngleBetween(kKobarPi / 2, 0.0), 3 * kKobarPi / 2, 1e-12);
    EXPECT_NEAR(getMidAngle(0.0, 0.0), kKobarPi, 1e-12);
    const double bisectorThroughFullTurn = getMidAngle(3 * kKobarPi / 2, kKobarPi / 2);
    // The middle between 270 and 90 degrees is zero, which rounding may turn into a value just
    // below a full turn, so both ends are accepted.
    EXPECT_TRUE(bisectorThroughFullTurn < 1e-9 || bisectorThroughFullTurn > 2 * kKobarPi - 1e-9);
    EXPECT_NEAR(getMidAngle(kKobarPi / 2, kKobarPi), 3 * kKobarPi / 4, 1e-12);
}

TEST(GeometryHelpers, ArcMidPointAndPlaneConversions)
{
    const AcGeCircArc3d arc(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.0, 0.0, kKobarPi);
    EXPECT_TRUE(getArcMidPoint(arc).isEqualTo(AcGePoint3d(0, 2, 0)));
    const AcGePoint2d moved = transformPoint2d(AcGePoint2d(1, 1), AcGeMatrix3d::translation(AcGeVector3d(2, 3, 4)));
    EXPECT_DOUBLE_EQ(moved.x, 3.0);
    EXPECT_DOUBLE_EQ(moved.y, 4.0);
    EXPECT_TRUE(getWorldMatrix().isEqualTo(AcGeMatrix3d::kIdentity));
}
