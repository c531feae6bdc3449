/*
 * Checks where hook vertices land on a bar polyline, how closed stirrups are trimmed and how a
 * circle bar overlaps. The hook tests build shapes with two hook vertices before the bar and two
 * after it, so the bar starts at vertex 2. A callback supplies offset, leg and length, and the
 * resulting vertices are compared. Hooks have to be placed before a trim, which moves them
 * together with the bar's ends. The circle test works on a shape in a drawing and takes its
 * overlap from a label.
 */
#include "BarHooks.h"

#include "BarPolylineGeometry.h"
#include "BarShapeFixtures.h"
#include "PolylineSegments.h"
#include "ShapeDrawingFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = 4.0 * std::atan(1.0);

// A hook of 100 mm whose leg is 100 mm behind an offset of 60 mm (none for a 90-degree hook).
int hookOf100(int, int hookType, int, int, double& offset, double& leg)
{
    // Without an offset or a setback the vertex next to the bar stays on the bar's end, and the
    // leg starts right there.
    offset = hookType == kHook90 ? 0.0 : 60.0;
    leg = 100.0;
    return 100;
}

// The tolerance absorbs rounding in the sines and roots; z is not compared.
void expectPoint(const AcGePoint3d& actual, double x, double y, const char* what)
{
    EXPECT_NEAR(actual.x, x, 1e-9) << what;
    EXPECT_NEAR(actual.y, y, 1e-9) << what;
}

TEST(BarHooks, NinetyDegreeHooksTurnByTheirDirections)
{
    AcDbPolyline polyline;
    buildShape(polyline, {{0, 0}, {1000, 0}});
    BarShapeValues shape;
    shape.firstHook = kHook90;
    shape.secondHook = kHook90;
    // The result is the length the callback returned, not one measured on the polyline.
    EXPECT_EQ(placeFirstHook(polyline, shape, hookOf100, 0.0), 100);
    EXPECT_EQ(placeSecondHook(polyline, shape, hookOf100, 0.0), 100);
    expectPoint(vertexAt(polyline, 1), 0, 0, "first hook next to the bar");
    expectPoint(vertexAt(polyline, 0), 0, 100, "first hook's free end");
    expectPoint(vertexAt(polyline, 4), 1000, 0, "second hook next to the bar");
    expectPoint(vertexAt(polyline, 5), 1000, -100, "second hook's free end");

    // Without a hook both vertices go back onto the bar's end and no length is kept.
    shape.firstHook = kHookNone;
    shape.firstLength = 100;
    EXPECT_EQ(placeFirstHook(polyline, shape, hookOf100, 0.0), 0);
    expectPoint(vertexAt(polyline, 0), 0, 0, "no hook");
}

TEST(BarHooks, AHundredAndThirtyFiveDegreeHookRunsBackAlongTheBar)
{
    AcDbPolyline polyline;
    buildShape(polyline, {{0, 0}, {1000, 0}});
    BarShapeValues shape;
    shape.firstHook = kHook135;
    placeFirstHook(polyline, shape, hookOf100, 0.0);
    // Offset at right angles to the bar, then the leg at 45 degrees to it, pointing along it.
    expectPoint(vertexAt(polyline, 1), 0, 60, "hook next to the bar");
    // At 45 degrees the leg of 100 adds 70.71 to both x and y, so the free end lies at (70.71,
    // 130.71).
    const double leg = 100.0 / std::sqrt(2.0);
    expectPoint(vertexAt(polyline, 0), leg, 60 + leg, "hook's free end");
}

TEST(BarHooks, ALegShorterThanNothingShortensTheOffset)
{
    AcDbPolyline polyline;
    buildShape(polyline, {{0, 0}, {1000, 0}});
    BarShapeValues shape;
    shape.firstHook = kHook180;
    const auto shortLeg = [](int, int, int, int, double& offset, double& leg) {
        offset = 60.0;
        // The missing 20 comes off the offset, 60 - 20 = 40, and no leg is left, so both hook
        // vertices meet at (0, 40). The returned length stays 50.
        leg = -20.0;
        return 50;
    };
    EXPECT_EQ(placeFirstHook(polyline, shape, shortLeg, 0.0), 50);
    expectPoint(vertexAt(polyline, 1), 0, 40, "hook next to the bar");
    expectPoint(vertexAt(polyline, 0), 0, 40, "no leg");
}

TEST(BarHooks, OnlyAClosedStirrupSetsItsNinetyDegreeHookBack)
{
    BarShapeValues shape;
    shape.firstHook = kHook90;
    AcDbPolyline closed;
    buildShape(closed, {{0, 0}, {400, 0}, {400, 300}, {0, 300}, {0, 0}});
    ASSERT_TRUE(isBarClosed(closed));
    // The first segment runs along +x, so a setback of 25 shifts the hook against the bar's
    // direction, to x = -25.
    placeFirstHook(closed, shape, hookOf100, isBarClosed(closed) ? 25.0 : 0.0);
    expectPoint(vertexAt(closed, 1), -25, 0, "set back beyond the corner");
    expectPoint(vertexAt(closed, 0), -25, 100, "leg from there");

    AcDbPolyline open;
    // A gap of 0.5 between the bar's two ends is already enough for the shape to count as open.
    buildShape(open, {{0, 0}, {400, 0}, {400, 300}, {0, 300}, {0, 0.5}});
    EXPECT_FALSE(isBarClosed(open));
}

TEST(BarHooks, ClosedStirrupEndsAreTrimmedBackToTheBendOfTheirLegs)
{
    AcDbPolyline stirrup;
    buildShape(stirrup, {{0, 0}, {400, 0}, {400, 300}, {0, 300}, {0, 0}});
    BarShapeValues shape;
    shape.firstHook = kHook135;
    shape.secondHook = kHook135;
    placeFirstHook(stirrup, shape, hookOf100, 0.0);
    placeSecondHook(stirrup, shape, hookOf100, 0.0);
    ASSERT_TRUE(isTrimPossible(stirrup, shape));
    // Taken before the trim, as the reference for the hook's shift.
    const AcGePoint3d firstFree = vertexAt(stirrup, 0);
    const auto radius30 = [](int, double) { return 30.0; };
    // The end segments meet at a right angle, so with a radius of 30 the tangent point lies 30
    // from the corner, and one more radius makes the shift of 60.
    ASSERT_TRUE(trimHookEnds(stirrup, shape, radius30));
    // Each end and its hook vertices moved together, a bending radius past the bend's tangent point.
    expectPoint(vertexAt(stirrup, 2), -60, 0, "bar start");
    expectPoint(vertexAt(stirrup, 0), firstFree.x - 60, firstFree.y, "first hook moved with it");
    expectPoint(vertexAt(stirrup, 6), 0, -60, "bar end");

    AcDbPolyline twoSegments;
    buildShape(twoSegments, {{0, 0}, {400, 0}, {400, 300}});
    EXPECT_FALSE(isTrimPossible(twoSegments, shape));
    shape.secondHook = kHookNone;
    EXPECT_FALSE(isTrimPossible(stirrup, shape));
    EXPECT_FALSE(trimHookEnds(stirrup, shape, radius30));
}

// The overlap comes from the circle's segment label: 0.4 m on a radius of 0.5 m.
TEST_F(ShapeDrawingTest, CircleBarOverlapsAboutItsTop)
{
    // A bulge is the tangent of a quarter of the arc's angle, so each arc spans a half circle plus
    // 0.1 rad.
    const double bulge = std::tan((kPi + 0.1) / 4.0);
    const AcDbObjectId shapeId = appendShape(
        {{300 * std::sin(0.1), 300 * std::cos(0.1), bulge}, {0, -300, bulge}, {-300 * std::sin(0.1), 300 * std::cos(0.1)}});
    const AcDbObjectId overlap = labelAt(shapeId, 2);
    // The overlap has to be in the label before calculateCircleBar runs, because that call is
    // given only the radius.
    editLabel(overlap, [](QZTRPosLaenge& label) { label.setStartLength(400.0); });
    AcDbObjectPointer<QZTRPosHeraus> circle(shapeId, AcDb::kForWrite);
    circle->setPosType(kPosTypeCircleBar);
    circle->calculateCircleBar(500.0);
    const AcGePoint3dArray points = circle->getCirclePoints();
    expectPoint(points[0], 0, 0, "centre");
    expectPoint(points[3], 0, 500, "top");
    // Half the overlap as an angle: 0.2 m of arc on a radius of 0.5 m is 0.4 rad.
    const double half = 0.2 / 0.5;
    expectPoint(vertexAt(*circle, 2), 500 * std::sin(half), 500 * std::cos(half),
                "start 0.2 m of arc right of the top");
    expectPoint(vertexAt(*circle, 3), 0, -500, "bottom");
    expectPoint(vertexAt(*circle, 4), -500 * std::sin(half), 500 * std::cos(half), "end 0.2 m of arc left of the top");
    double first = 0.0, second = 0.0;
    circle->getBulgeAt(2, first);
    circle->getBulgeAt(3, second);
    // Four times the arctangent of its bulge is an arc's angle, so both arcs together cover the
    // full turn plus 0.8 rad of overlap.
    EXPECT_NEAR(4.0 * std::atan(first) + 4.0 * std::atan(second), 2.0 * kPi + 2.0 * half, 1e-12);

    // 0 keeps the radius.
    editLabel(overlap, [](QZTRPosLaenge& label) { label.setStartLength(0.0); });
    circle->calculateCircleBar(0.0);
    expectPoint(vertexAt(*circle, 2), 0, 500, "no overlap: the circle starts at its top");
}

} // namespace
