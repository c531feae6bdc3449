/*
 * Checks the geometry of lines, arcs and circles against values worked out by hand: parameters,
 * points, areas, snaps, intersections, transforms, stretching and splitting. The curves are built
 * directly and not added to a drawing, so the tests need no database or fixture. Angles are in
 * radians, counted counter-clockwise about Z, and an arc runs from its start angle to its end
 * angle even through 0.
 */
#include "db/AcDbArc.h"
#include "db/AcDbCircle.h"
#include "db/AcDbLine.h"
#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeLine3d.h"
#include "ge/AcGePlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTol = 1e-9;

void expectPoint(const AcGePoint3d& actual, double x, double y, double z = 0.0)
{
    EXPECT_NEAR(actual.x, x, kTol);
    EXPECT_NEAR(actual.y, y, kTol);
    EXPECT_NEAR(actual.z, z, kTol);
}

AcGeMatrix3d mirrorInYAxis() { return AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)); }

TEST(CurveTest, LineParameterIsTheDistanceFromItsStart)
{
    // A 3-4-5 triangle: the line is 5 long, its direction is (0.6, 0.8), and half its length leads
    // to (1 + 1.5, 1 + 2) = (2.5, 3).
    AcDbLine line(AcGePoint3d(1, 1, 0), AcGePoint3d(4, 5, 0));
    double end = 0.0;
    line.getEndParam(end);
    EXPECT_DOUBLE_EQ(end, 5.0);
    AcGePoint3d point;
    ASSERT_EQ(line.getPointAtDist(2.5, point), Acad::eOk);
    expectPoint(point, 2.5, 3);
    AcGeVector3d deriv;
    line.getFirstDeriv(point, deriv);
    EXPECT_TRUE(deriv.isEqualTo(AcGeVector3d(0.6, 0.8, 0)));
    AcGePoint3d closest;
    // The foot of this point lies before the start, so the answer stops at (1, 1). With extend
    // set, (-2, -3) is its own answer, as it lies 5 back from the start on the same straight line.
    line.getClosestPointTo(AcGePoint3d(-10, 0, 0), closest);
    expectPoint(closest, 1, 1);
    line.getClosestPointTo(AcGePoint3d(-2, -3, 0), closest, true);
    expectPoint(closest, -2, -3);

    // Two lines that meet only when both run on, as the modules intersect construction lines.
    AcDbLine other(AcGePoint3d(10, 0, 0), AcGePoint3d(12, 0, 0));
    AcGePoint3dArray points;
    // The line meets y = 0 a quarter of its length before its start, at x = 1 - 0.75 = 0.25, which
    // is on neither segment.
    line.intersectWith(&other, AcDb::kOnBothOperands, points);
    EXPECT_EQ(points.length(), 0);
    line.intersectWith(&other, AcDb::kExtendBoth, points);
    ASSERT_EQ(points.length(), 1);
    expectPoint(points[0], 0.25, 0);
}

TEST(CurveTest, ArcRunsCounterClockwiseFromStartToEndAngle)
{
    // A quarter from 270 to 0 degrees: the end parameter lies a turn above.
    AcDbArc arc(AcGePoint3d(0, 0, 0), 2.0, 1.5 * kPi, 0.0);
    double start = 0.0;
    double end = 0.0;
    arc.getStartParam(start);
    arc.getEndParam(end);
    EXPECT_NEAR(start, 1.5 * kPi, kTol);
    EXPECT_NEAR(end, 2.0 * kPi, kTol);
    AcGePoint3d point;
    arc.getStartPoint(point);
    expectPoint(point, 0, -2);
    arc.getEndPoint(point);
    expectPoint(point, 2, 0);
    double dist = 0.0;
    // The point lies at 315 degrees, an eighth of a turn from the start, so the distance is 2 *
    // 0.25 pi = 0.5 pi.
    arc.getDistAtPoint(AcGePoint3d(std::sqrt(2.0), -std::sqrt(2.0), 0), dist);
    EXPECT_NEAR(dist, 0.5 * kPi, kTol);
    double area = 0.0;
    arc.getArea(area);
    EXPECT_NEAR(area, kPi - 2.0, kTol); // the quarter disk less the triangle to the chord

    AcGePoint3dArray snaps;
    AcDbIntArray geomIds;
    arc.getOsnapPoints(AcDb::kOsModeQuad, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d::kIdentity, snaps, geomIds);
    ASSERT_EQ(snaps.length(), 2); // only the quadrants the arc reaches
}

struct ArcTransformCase {
    const char* name;
    AcGeMatrix3d xform;
    AcGePoint3d center;
    double startAngle;
    double endAngle;
    double radius;
};

TEST(CurveTest, ArcThroughTransformsKeepsANormalUpAndRunsTheOtherWayWhenMirrored)
{
    // Each case starts from the same arc: center (5, 0), radius 2, from 0 to 90 degrees. Mirroring
    // x sends these angles to 180 and 90; as the normal stays up, start and end change places to
    // keep the run counter-clockwise, giving 90 to 180.
    const ArcTransformCase cases[] = {
        {"mirror in the Y axis", mirrorInYAxis(), {-5, 0, 0}, 0.5 * kPi, kPi, 2.0},
        {"mirror in the X axis", AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis)),
         {5, 0, 0}, 1.5 * kPi, 0.0, 2.0},
        {"quarter turn", AcGeMatrix3d::rotation(0.5 * kPi, AcGeVector3d::kZAxis), {0, 5, 0}, 0.5 * kPi, kPi, 2.0},
        {"scaled by 3", AcGeMatrix3d::scaling(3.0), {15, 0, 0}, 0.0, 0.5 * kPi, 6.0},
    };
    for (const ArcTransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbArc arc(AcGePoint3d(5, 0, 0), 2.0, 0.0, 0.5 * kPi);
        ASSERT_EQ(arc.transformBy(c.xform), Acad::eOk);
        expectPoint(arc.center(), c.center.x, c.center.y);
        EXPECT_TRUE(arc.normal().isEqualTo(AcGeVector3d::kZAxis));
        EXPECT_NEAR(arc.startAngle(), c.startAngle, kTol);
        EXPECT_NEAR(arc.endAngle(), c.endAngle, kTol);
        EXPECT_NEAR(arc.radius(), c.radius, kTol);
    }
    AcDbArc arc(AcGePoint3d(5, 0, 0), 2.0, 0.0, 0.5 * kPi);
    // Halving y alone would make the arc part of an ellipse, which an arc cannot hold, so the
    // transform is refused.
    AcGeMatrix3d squash;
    squash.entry[1][1] = 0.5;
    EXPECT_EQ(arc.transformBy(squash), Acad::eNotApplicable);
}

TEST(CurveTest, StretchingAnArcEndBendsItThroughItsMiddle)
{
    AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 0.0, kPi);
    // Index 1 is the end point, which goes from (-1, 0) to (-1, -1) while the start stays.
    AcDbIntArray end{1};
    ASSERT_EQ(arc.moveStretchPointsAt(end, AcGeVector3d(0, -1, 0)), Acad::eOk);
    AcGePoint3d start;
    AcGePoint3d finish;
    arc.getStartPoint(start);
    arc.getEndPoint(finish);
    expectPoint(start, 1, 0);
    expectPoint(finish, -1, -1);
    EXPECT_TRUE(AcGeCircArc3d(start, AcGePoint3d(0, 1, 0), finish).isOn(AcGePoint3d(0, 1, 0)));
    AcDbIntArray both{0, 1};
    arc.moveStretchPointsAt(both, AcGeVector3d(3, 0, 0));
    arc.getStartPoint(start);
    expectPoint(start, 4, 0);
}

TEST(CurveTest, CircleSplitsIntoArcsAndRefusesOneCut)
{
    AcDbCircle circle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2.0);
    AcDbVoidPtrArray pieces;
    // One cut leaves a closed curve in one piece, so two are needed; their parameters are angles.
    AcGeDoubleArray oneCut{1.0};
    EXPECT_EQ(circle.getSplitCurves(oneCut, pieces), Acad::eInvalidInput);
    AcGeDoubleArray cuts{0.5 * kPi, 1.5 * kPi};
    ASSERT_EQ(circle.getSplitCurves(cuts, pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 2);
    std::unique_ptr<AcDbArc> upper(AcDbArc::cast(static_cast<AcRxObject*>(pieces[0])));
    std::unique_ptr<AcDbArc> wrapped(AcDbArc::cast(static_cast<AcRxObject*>(pieces[1])));
    ASSERT_TRUE(upper && wrapped);
    EXPECT_NEAR(upper->startAngle(), 0.5 * kPi, kTol);
    EXPECT_NEAR(upper->endAngle(), 1.5 * kPi, kTol);
    EXPECT_NEAR(wrapped->startAngle(), 1.5 * kPi, kTol); // the last piece runs on through 0
    EXPECT_NEAR(wrapped->endAngle(), 0.5 * kPi, kTol);

    // Grip 1 is the quadrant at angle 0: it moves from (3, 1) to (4, 1), 3 away from the center.
    AcDbIntArray quadrant{1};
    circle.moveGripPointsAt(quadrant, AcGeVector3d(1, 0, 0));
    EXPECT_NEAR(circle.radius(), 3.0, kTol);

    // The tangent points from a point outside.
    AcGePoint3dArray snaps;
    AcDbIntArray geomIds;
    AcDbCircle unit(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
    // A tangent from (2, 0) touches the unit circle where the cosine is 1/2, so at (0.5,
    // sqrt(0.75)) and at its mirror image below.
    unit.getOsnapPoints(AcDb::kOsModeTan, 0, AcGePoint3d(), AcGePoint3d(2, 0, 0), AcGeMatrix3d::kIdentity, snaps,
                        geomIds);
    ASSERT_EQ(snaps.length(), 2);
    expectPoint(snaps[0], 0.5, std::sqrt(0.75));
}

} // namespace
