/*
 * Checks where a segment's text goes: its side of the bar, its angle, and the point on the segment
 * that a given point leads to. Each test builds a polyline and names segments by their index in
 * it; two vertices for the first hook come before the bar's points, so the bar's own segments
 * start at 2. Hook directions, unit and position type reach the functions through BarShapeValues.
 */
#include "SegmentTextGeometry.h"

#include "BarShapeFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const double kPi = 4.0 * std::atan(1.0);

TEST(SegmentTextGeometry, SideOfASingleBarSegmentReadsFromBelowOrFromTheRight)
{
    struct Case {
        std::string name;
        BarVertex end;
        int side;
    };
    for (const Case& c : {Case{"left to right", {1000, 0}, 0}, Case{"right to left", {-1000, 0}, 1},
                          Case{"up", {0, 1000}, 0}, Case{"down", {0, -1000}, 1}}) {
        AcDbPolyline polyline;
        buildShape(polyline, {{0, 0}, c.end});
        EXPECT_EQ(segmentTextSide(polyline, 2, BarShapeValues{}), c.side) << c.name;
    }
}

TEST(SegmentTextGeometry, SidesFollowTheTurnOfTheBar)
{
    AcDbPolyline counterClockwise;
    buildShape(counterClockwise, {{0, 500}, {0, 0}, {1000, 0}, {1000, 500}});
    AcDbPolyline clockwise;
    buildShape(clockwise, {{1000, 500}, {1000, 0}, {0, 0}, {0, 500}});
    // The counter-clockwise bar's first leg runs down, which alone would give side 1; as part of
    // the turning bar it takes side 0 like the legs after it.
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(segmentTextSide(counterClockwise, i, BarShapeValues{}), 0) << i;
        EXPECT_EQ(segmentTextSide(clockwise, i, BarShapeValues{}), 1) << i;
    }
    BarShapeValues hooks;
    // Hook legs 0 and 6 take their side from their own direction, -1 giving 1 and 1 giving 0.
    // Connecting piece 1 stays on side 0 although firstDir is -1.
    hooks.firstDir = -1;
    hooks.secondDir = 1;
    EXPECT_EQ(segmentTextSide(counterClockwise, 0, hooks), 1);
    EXPECT_EQ(segmentTextSide(counterClockwise, 6, hooks), 0);
    EXPECT_EQ(segmentTextSide(counterClockwise, 1, hooks), 0);
}

TEST(SegmentTextGeometry, TextAngleFollowsTheSegmentOrTheArcTangent)
{
    AcDbPolyline polyline;
    buildShape(polyline, {{0, 0}, {1000, 0, std::tan(kPi / 8.0)}, {2000, 1000}, {2000, 2000}});
    EXPECT_NEAR(segmentTextAngle(polyline, 2, AcGePoint3d(500, 0, 0)), 0.0, 1e-12);
    EXPECT_NEAR(segmentTextAngle(polyline, 4, AcGePoint3d(2000, 1500, 0)), kPi / 2.0, 1e-12);
    // On the quarter arc about (1000, 1000), halfway along, the tangent points up and right.
    const AcGePoint3d middle(1000 + 1000 * std::cos(-kPi / 4.0), 1000 + 1000 * std::sin(-kPi / 4.0), 0);
    // The remainder brings the angle into -π to π, so a result that is a full turn off still
    // matches.
    EXPECT_NEAR(std::remainder(segmentTextAngle(polyline, 3, middle), 2.0 * kPi), kPi / 4.0, 1e-9);
}

TEST(SegmentTextGeometry, TextPointsStayOnTheSegmentAndHookLegsReachFurther)
{
    AcDbPolyline polyline;
    buildShape(polyline, {{0, 0}, {1000, 0}}, {{0, 100}, {0, 0}}, {{1000, 0}, {1000, 100}});
    const BarShapeValues shape;
    // Beyond the end of a bar segment the point stops at the end vertex.
    EXPECT_TRUE(
        segmentPointForLength(polyline, 2, 0, AcGePoint3d(1200, 50, 0), shape).isEqualTo(AcGePoint3d(1000, 0, 0)));
    // The hook leg of 100 mm accepts points up to 150 mm beyond either end.
    EXPECT_TRUE(segmentPointForLength(polyline, 0, 0, AcGePoint3d(5, 220, 0), shape).isEqualTo(AcGePoint3d(0, 220, 0)));
    EXPECT_TRUE(segmentPointForLength(polyline, 0, 0, AcGePoint3d(5, 400, 0), shape).isEqualTo(AcGePoint3d(0, 250, 0)));
    EXPECT_TRUE(
        segmentPointForLength(polyline, 4, 0, AcGePoint3d(1000, -400, 0), shape).isEqualTo(AcGePoint3d(1000, -150, 0)));

    BarShapeValues centimetres;
    // At 10 mm per unit the reach of 150 mm is 15 units, so the leg ending at 100 accepts points
    // up to 115.
    centimetres.unit = 10;
    EXPECT_TRUE(
        segmentPointForLength(polyline, 0, 0, AcGePoint3d(0, 400, 0), centimetres).isEqualTo(AcGePoint3d(0, 115, 0)));
}

TEST(SegmentTextGeometry, CircleEntriesMeasureOnTheWholeCircle)
{
    const double overlap = 0.1;
    // A bulge is the tangent of a quarter of the arc's angle. Two arcs of π + 0.1 lap by 0.2 rad
    // across the top, between x = -s and s.
    const double bulge = std::tan((kPi + overlap) / 4.0);
    const double s = 500 * std::sin(overlap), c = 500 * std::cos(overlap);
    AcDbPolyline circle;
    buildShape(circle, {{s, c, bulge}, {0, -500, bulge}, {-s, c}});
    BarShapeValues circleBar;
    circleBar.posType = kPosTypeCircleBar;
    // The overlap's text goes along the top of the circle, the entry's along the arcs through 2, 3, 4.
    EXPECT_TRUE(
        segmentPointForLength(circle, 2, 7, AcGePoint3d(0, 900, 0), circleBar).isEqualTo(AcGePoint3d(0, 500, 0)));
    EXPECT_TRUE(
        segmentPointForLength(circle, 3, 8, AcGePoint3d(900, 0, 0), circleBar).isEqualTo(AcGePoint3d(500, 0, 0)));
}

} // namespace
