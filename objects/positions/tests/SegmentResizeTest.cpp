/*
 * Changing one segment's length moves its end vertex and shifts everything behind it by the same
 * offset, while the vertices before it stay put.
 */
#include "SegmentResize.h"

#include "BarShapeFixtures.h"
#include "PolylineSegments.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = 4.0 * std::atan(1.0);

TEST(SegmentResize, StraightSegmentKeepsItsDirectionAndTheRestFollows)
{
    AcDbPolyline polyline;
    buildShape(polyline, {{0, 0}, {100, 0}, {100, 50}});
    // 1200 mm at 10 mm per drawing unit is 120 units, so vertex 3 moves from x = 100 to 120 and
    // the rest follows.
    resizeSegment(polyline, 2, 1200, 10);
    EXPECT_TRUE(vertexAt(polyline, 3).isEqualTo(AcGePoint3d(120, 0, 0)));
    EXPECT_TRUE(vertexAt(polyline, 4).isEqualTo(AcGePoint3d(120, 50, 0)));
    EXPECT_TRUE(vertexAt(polyline, 6).isEqualTo(AcGePoint3d(120, 50, 0)));
    EXPECT_TRUE(vertexAt(polyline, 2).isEqualTo(AcGePoint3d(0, 0, 0)));
}

TEST(SegmentResize, ArcKeepsItsAngleAndTakesTheRadiusOfTheLength)
{
    AcDbPolyline polyline;
    // A quarter arc of radius 1000 about (1000, 1000), then a leg up.
    buildShape(polyline, {{0, 0}, {1000, 0, std::tan(kPi / 8.0)}, {2000, 1000}, {2000, 2000}});
    // Length over the angle π/2 gives radius 500; the leg behind shifts by (-500, -500).
    resizeSegment(polyline, 3, kPi / 2.0 * 500, 1);
    EXPECT_TRUE(vertexAt(polyline, 4).isEqualTo(AcGePoint3d(1500, 500, 0)));
    EXPECT_TRUE(vertexAt(polyline, 5).isEqualTo(AcGePoint3d(1500, 1500, 0)));
    EXPECT_NEAR(segmentArc(polyline, 3).radius(), 500, 1e-9);
}

} // namespace
