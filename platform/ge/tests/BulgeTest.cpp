/*
 * Checks arcs in the plane and in space against geometry worked out by hand. A bulge is the
 * tangent of a quarter of the arc's sweep, positive for counter-clockwise, and the tests turn it
 * into an arc and back again. The remaining tests cover the sense seen from a reversed normal,
 * segments that have no arc, and how clockwise plane arcs measure angles, pass through three
 * points and intersect.
 */
#include "ge/AcGeBulge.h"
#include "ge/AcGeLineSeg2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;
const AcGeTol kTight(1e-9, 1e-9);
} // namespace

TEST(Bulge, ArcOfASegment) {
    // The cosine and sine of 45 degrees: the middle of a unit quarter circle is {r, r}.
    const double r = std::sqrt(0.5);
    struct Case {
        const char* name;
        AcGePoint2d start, end;
        double bulge;
        AcGePoint2d center, middle;
        double radius;
    };
    // A quarter turn sweeps pi/2, so its bulge is tan(pi/8); a half turn gives tan(pi/4) = 1. The
    // flat arc has chord 20 and bulge 0.01: radius 20 * 1.0001 / 0.04 = 500.05, center x 10 -
    // 499.95, and so a middle at x = 10.1, a sagitta of 0.1.
    const Case cases[] = {
        // Counter-clockwise from left to right passes below the chord.
        {"half circle, counter-clockwise", {0, 0}, {2, 0}, 1.0, {1, 0}, {1, -1}, 1},
        {"half circle, clockwise", {0, 0}, {2, 0}, -1.0, {1, 0}, {1, 1}, 1},
        {"quarter, counter-clockwise", {1, 0}, {0, 1}, std::tan(kPi / 8), {0, 0}, {r, r}, 1},
        {"quarter, clockwise", {0, 1}, {1, 0}, -std::tan(kPi / 8), {0, 0}, {r, r}, 1},
        {"three quarters", {1, 0}, {0, -1}, std::tan(3 * kPi / 8), {0, 0}, {-r, r}, 1},
        {"three quarters, clockwise", {0, -1}, {1, 0}, -std::tan(3 * kPi / 8), {0, 0}, {-r, r}, 1},
        // Sagitta = bulge * half the chord.
        {"flat arc",
         {10, 10},
         {10, 30},
         0.01,
         {10 - 20 * (1 - 1e-4) / 0.04, 20},
         {10 + 0.01 * 10, 20},
         20 * (1 + 1e-4) / 0.04},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AcGeCircArc2d flat = acgeArcFromBulge(k.start, k.end, k.bulge);
        EXPECT_TRUE(flat.center().isEqualTo(k.center, kTight));
        EXPECT_NEAR(flat.radius(), k.radius, 1e-9);
        EXPECT_EQ(flat.isClockWise(), k.bulge < 0);
        EXPECT_TRUE(flat.startPoint().isEqualTo(k.start, kTight));
        EXPECT_TRUE(flat.endPoint().isEqualTo(k.end, kTight));
        // Center, radius and ends also fit the rest of the circle; a point in mid-arc tells which
        // of the two parts was built.
        EXPECT_TRUE(flat.isOn(k.middle, kTight));
        EXPECT_NEAR(acgeBulgeOfArc(flat), k.bulge, 1e-12);

        // The same segment lifted to z = 5, so that an arc dropped to the XY plane would fail.
        const AcGePoint3d start(k.start.x, k.start.y, 5), end(k.end.x, k.end.y, 5);
        AcGeCircArc3d arc = acgeArcFromBulge(start, end, k.bulge);
        EXPECT_TRUE(arc.center().isEqualTo({k.center.x, k.center.y, 5}, kTight));
        EXPECT_TRUE(arc.startPoint().isEqualTo(start, kTight));
        EXPECT_TRUE(arc.endPoint().isEqualTo(end, kTight));
        EXPECT_TRUE(arc.isOn({k.middle.x, k.middle.y, 5}, kTight));
        // In space the sense lies in the normal: a clockwise arc is one that turns
        // counter-clockwise about -Z.
        EXPECT_EQ(arc.normal().z < 0, k.bulge < 0);
        EXPECT_NEAR(acgeBulgeOfArc(arc), k.bulge, 1e-12);
    }
}

TEST(Bulge, SeenFromBelowTheSenseIsReversed) {
    // A polyline whose normal is -Z: a positive bulge turns counter-clockwise about -Z.
    AcGeCircArc3d arc = acgeArcFromBulge({0, 0, 0}, {2, 0, 0}, 1.0, -AcGeVector3d::kZAxis);
    // About +Z the same ends and bulge pass through {1, -1}, as the first case above has it.
    EXPECT_TRUE(arc.isOn({1, 1, 0}));
    EXPECT_NEAR(acgeBulgeOfArc(arc, -AcGeVector3d::kZAxis), 1.0, 1e-12);
    // With no normal given, the same arc reads with the opposite sign.
    EXPECT_NEAR(acgeBulgeOfArc(arc), -1.0, 1e-12);
}

TEST(Bulge, NoArcForAStraightOrEmptySegment) {
    // A radius of 0 is how the absence of an arc is told, here for a zero bulge and below for ends
    // that coincide.
    EXPECT_EQ(acgeArcFromBulge({1, 2, 3}, {4, 5, 3}, 0.0).radius(), 0.0);
    EXPECT_EQ(acgeArcFromBulge({1, 2, 3}, {1, 2, 3}, 0.5).radius(), 0.0);
    EXPECT_EQ(acgeArcFromBulge(AcGePoint2d(1, 2), AcGePoint2d(1, 2), 0.5).radius(), 0.0);
}

TEST(PlaneArc, ClockwiseArcsMeasureTheirAnglesClockwise) {
    // Starts at {3, 1} and turns a quarter downwards, to end at {1, -1}; a counter-clockwise arc
    // of the same angles would end at {1, 3}.
    AcGeCircArc2d arc({1, 1}, 2.0, 0.0, kPi / 2, AcGeVector2d::kXAxis, true);
    EXPECT_TRUE(arc.isClockWise());
    EXPECT_TRUE(arc.startPoint().isEqualTo({3, 1}));
    EXPECT_TRUE(arc.endPoint().isEqualTo({1, -1}));
    EXPECT_TRUE(arc.isOn(AcGePoint2d(1, 1) + AcGeVector2d(1, -1).normal() * 2.0));
    EXPECT_FALSE(arc.isOn({1, 3}));
    // The point lies 6 from the center, not on the arc: only its direction, straight down, sets
    // the parameter.
    EXPECT_NEAR(arc.paramOf({1, -5}), kPi / 2, 1e-12);

    // From the left end over the top to the right end of a unit circle about {1, 0}, which is
    // clockwise; the reversed order of points gives the other sense.
    AcGeCircArc2d through({0, 0}, {1, 1}, {2, 0});
    EXPECT_TRUE(through.isClockWise());
    EXPECT_FALSE(AcGeCircArc2d({2, 0}, {1, 1}, {0, 0}).isClockWise());
    EXPECT_TRUE(through.startPoint().isEqualTo({0, 0}, kTight));
    EXPECT_TRUE(through.endPoint().isEqualTo({2, 0}, kTight));
    // The reference vector is X although the arc starts on the opposite side of its center.
    EXPECT_TRUE(through.refVec().isEqualTo(AcGeVector2d::kXAxis));

    int n = 0;
    AcGePoint2d p1, p2;
    // The segment crosses the whole circle at {1, 1} and {1, -1}, but only the first lies on the
    // arc.
    EXPECT_TRUE(through.intersectWith(AcGeLineSeg2d({1, -5}, {1, 5}), n, p1, p2));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(p1.isEqualTo({1, 1}, kTight));
    // Centers 2 apart with radii 1 and 1: the circles touch, and the touching point is counted
    // once.
    EXPECT_TRUE(through.intersectWith(AcGeCircArc2d({1, 2}, 1.0), n, p1, p2));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(p1.isEqualTo({1, 1}, kTight));
}
