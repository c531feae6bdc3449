#include "BarSegmentLengths.h"

#include "BarShapeFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const double kQuarterBulge = std::tan(std::atan(1.0) / 2.0); // a quarter circle, counter-clockwise

struct LengthCase {
    std::string name;
    std::vector<BarVertex> bar;
    BarShapeValues shape;
    // Cut lengths of the bar segments 2 .. n-4.
    std::vector<int> lengths;
};

TEST(BarSegmentLengths, CutLengthsOfTheBarSegments)
{
    BarShapeValues centimetres;
    centimetres.unit = 10;
    const double r = 40.0; // the table's radius for diameter 10 at 135 degrees
    const int leg135 = static_cast<int>(std::lround((1000.0 - (r / std::tan(std::atan(1.0) / 2.0) - r)) / 10.0)) * 10;
    const LengthCase cases[] = {
        {"straight bar keeps the nearest centimetre", {{0, 0}, {1234.5, 0}}, {}, {1230}},
        {"exact half a centimetre goes up", {{0, 0}, {1235, 0}}, {}, {1240}},
        {"L-bar is measured to the corner", {{0, 0}, {1000, 0}, {1000, 500}}, {}, {1000, 500}},
        {"L-bar in a centimetre drawing", {{0, 0}, {100, 0}, {100, 50}}, centimetres, {1000, 500}},
        {"135 degree turn takes R/tan(22.5) - R off each leg",
         {{0, 0}, {1000, 0}, {1000 - 1000 / std::sqrt(2.0), 1000 / std::sqrt(2.0)}},
         {},
         {leg135, leg135}},
        // The turn straight back is a closed bend: the corner is its outside, R from the tangent point.
        {"180 degree turn is a closed bend", {{0, 0}, {1000, 0}, {500, 0}}, {}, {950, 450}},
        {"zero-length segment is skipped", {{0, 0}, {1000, 0}, {1000, 0}, {1000, 500}}, {}, {1000, 0, 500}},
        {"bend across a zero-length segment counts once on each side",
         {{0, 0}, {1000, 0}, {1000, 0}, {500, 0}},
         {},
         {950, 0, 450}},
        {"arc is its length, the legs are measured to the tangent points",
         {{0, 0}, {1000, 0, kQuarterBulge}, {2000, 1000}, {2000, 2000}},
         {},
         {1000, 1570, 1000}},
    };
    for (const LengthCase& c : cases) {
        AcDbPolyline polyline;
        buildShape(polyline, c.bar);
        const int n = static_cast<int>(polyline.numVerts());
        std::vector<int> lengths;
        for (int i = 2; i <= n - 4; ++i)
            lengths.push_back(segmentCutLength(polyline, i, c.shape, tableBendingRadius));
        EXPECT_EQ(lengths, c.lengths) << c.name;
    }
}

TEST(BarSegmentLengths, HooksRunningMetreAndCircleBars)
{
    AcDbPolyline hooked;
    buildShape(hooked, {{0, 0}, {1000, 0}}, {{0, 100}, {0, 0}}, {{1000, 0}, {1000, 100}});
    BarShapeValues hooks;
    hooks.firstLength = 123;
    hooks.secondLength = 250;
    // Hook legs report their stored lengths, not their drawn ones; connecting pieces nothing.
    EXPECT_EQ(segmentCutLength(hooked, 0, hooks, tableBendingRadius), 120);
    EXPECT_EQ(segmentCutLength(hooked, 1, hooks, tableBendingRadius), 0);
    EXPECT_EQ(segmentCutLength(hooked, 3, hooks, tableBendingRadius), 0);
    EXPECT_EQ(segmentCutLength(hooked, 4, hooks, tableBendingRadius), 250);
    EXPECT_EQ(segmentCutLength(hooked, 9, hooks, tableBendingRadius), 0);

    BarShapeValues runningMeter;
    runningMeter.posType = kPosTypeRunningMeter;
    EXPECT_EQ(segmentCutLength(hooked, 2, runningMeter, tableBendingRadius), kRunningMeterLength);

    // A circle of radius 500 drawn as two arcs of more than a half circle each.
    AcDbPolyline circle;
    const double bulge = std::tan((4.0 * std::atan(1.0) + 0.1) / 4.0);
    const double s = 500 * std::sin(0.1), c = 500 * std::cos(0.1);
    buildShape(circle, {{s, c, bulge}, {0, -500, bulge}, {-s, c}});
    BarShapeValues circleBar;
    circleBar.posType = kPosTypeCircleBar;
    EXPECT_EQ(segmentCutLength(circle, 2, circleBar, tableBendingRadius), 0);
    EXPECT_EQ(segmentCutLength(circle, 3, circleBar, tableBendingRadius), 3140);
    EXPECT_EQ(segmentRadius(circle, 3, circleBar), 500);
    EXPECT_EQ(segmentRadius(circle, 2, circleBar), 0);
    EXPECT_DOUBLE_EQ(segmentAngle(circle, 2, circleBar), 8.0 * std::atan(1.0));
}

TEST(BarSegmentLengths, ExtentsRadiiAndAngles)
{
    AcDbPolyline polyline;
    // A leg, a quarter arc of radius 1000, a three-quarter arc of radius 500, a leg.
    const double threeQuarterBulge = std::tan(3.0 * std::atan(1.0) * 2.0 / 4.0);
    buildShape(polyline, {{0, 0}, {1000, 0, kQuarterBulge}, {2000, 1000, threeQuarterBulge}, {2500, 500}, {3000, 500}});
    const BarShapeValues shape;
    EXPECT_EQ(segmentLengthAlong(polyline, 2, 1), 1000);
    EXPECT_EQ(segmentLengthAlong(polyline, 3, 1), 1570);
    EXPECT_EQ(segmentLengthAlong(polyline, 99, 1), 0);
    EXPECT_EQ(segmentLengthForGrid(polyline, 3, 1), 1410); // the chord of the quarter arc
    EXPECT_EQ(segmentLengthForGrid(polyline, 4, 1), 1000); // more than a half circle: its diameter
    EXPECT_EQ(segmentRadius(polyline, 2, shape), 0);
    EXPECT_EQ(segmentRadius(polyline, 3, shape), 1000);
    EXPECT_EQ(segmentRadius(polyline, 4, shape), 500);
    EXPECT_NEAR(segmentAngle(polyline, 3, shape), 2.0 * std::atan(1.0), 1e-12);
    EXPECT_TRUE(hasArcSegment(polyline));

    AcDbPolyline straight;
    buildShape(straight, {{0, 0}, {1000, 0}});
    EXPECT_FALSE(hasArcSegment(straight));
}

} // namespace
