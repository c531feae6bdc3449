/*
 * Checks circular arcs in space: how they are built, where they meet lines and other arcs, which
 * points lie on or nearest to them, and how they transform and are bounded. Expected results are
 * worked out by hand from the unit circle or other simple circles. The table-driven tests loop
 * over named cases and put the name in a trace, so a failure tells which row broke. The
 * intersection tests take their arc from one helper that builds a new upper half circle per call,
 * and hand the returned count and points to another helper that compares them without regard to
 * order.
 */
#include "ge/AcGeBoundBlock3d.h"
#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeLine3d.h"
#include "ge/AcGeLineSeg3d.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {
constexpr double kPi = std::numbers::pi;
// The first number is the tolerance for points, the second the one for vectors. Calls that pass no
// tolerance use the library's default, which the edge cases below place between 1e-11 and 1e-9.
const AcGeTol kTight(1e-9, 1e-9);

// The angle is in radians, counter-clockwise from the X axis, and the point keeps the centre's z.
// With centre (5,5,0), radius 2 and angle 0 it gives (7,5,0).
AcGePoint3d onCircle(const AcGePoint3d& center, double radius, double angle) {
    return center + AcGeVector3d(std::cos(angle), std::sin(angle), 0.0) * radius;
}

// Upper half of the unit circle about the origin, counter-clockwise from (1,0) to (-1,0).
AcGeCircArc3d upperHalf() {
    return AcGeCircArc3d(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 0.0, kPi);
}

// Compares an intersection result with the expected points in whatever order they come, so the
// tests don't depend on which root is reported first. The count is compared before the points.
testing::AssertionResult samePoints(std::vector<AcGePoint3d> expected, int numInt, const AcGePoint3d& p1,
                                    const AcGePoint3d& p2) {
    std::vector<AcGePoint3d> actual;
    // The count decides which output points are read. With a count of 0 neither is looked at, and
    // with 1 the second is ignored, because its value then means nothing.
    if (numInt > 0)
        actual.push_back(p1);
    if (numInt > 1)
        actual.push_back(p2);
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << numInt << " points, expected " << expected.size();
    for (const AcGePoint3d& p : actual) {
        bool found = false;
        for (const AcGePoint3d& e : expected)
            found = found || p.isEqualTo(e, AcGeTol(1e-9, 1e-9));
        if (!found)
            return testing::AssertionFailure() << "unexpected point " << p.x << " " << p.y << " " << p.z;
    }
    return testing::AssertionSuccess();
}
} // namespace

TEST(CircArc, ThroughThreePoints) {
    // The normal is the one about which start, middle and end run counter-clockwise, so the sweep
    // is positive even for an arc that looks clockwise from +Z. The sweep is in radians.
    struct Case {
        const char* name;
        AcGePoint3d start, middle, end;
        AcGePoint3d center;
        double radius;
        AcGeVector3d normal;
        double sweep;
    };
    const AcGePoint3d c(5, 5, 0);
    // The two half circles share their points in opposite order, which turns the normal from +Z to
    // -Z. In the third row the middle point at 200 degrees forces the long way round, 300 degrees
    // instead of 60. In the small arc the middle point stands only about 0.000125 off the chord,
    // so it comes close to the collinear case but must still be accepted. The tilted normal is
    // (1,0,0) x (0,r,r) = (0,-r,r), with r the square root of 0.5.
    const Case cases[] = {
        {"counter-clockwise half", {2, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0}, 1, {0, 0, 1}, kPi},
        {"clockwise half", {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {1, 0, 0}, 1, {0, 0, -1}, kPi},
        {"more than half a turn",
         onCircle(c, 2, 0),
         onCircle(c, 2, 200 * kPi / 180),
         onCircle(c, 2, 300 * kPi / 180),
         c,
         2,
         {0, 0, 1},
         300 * kPi / 180},
        {"small arc",
         onCircle(c, 1000, 0.001),
         onCircle(c, 1000, 0.0015),
         onCircle(c, 1000, 0.002),
         c,
         1000,
         {0, 0, 1},
         0.001},
        {"tilted plane",
         {1, 0, 0},
         {0, std::sqrt(0.5), std::sqrt(0.5)},
         {-1, 0, 0},
         {0, 0, 0},
         1,
         AcGeVector3d(0, -1, 1).normal(),
         kPi},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Starts as a failure code, so the check for kOk passes only if the call writes its
        // result.
        AcGe::ErrorCondition error = AcGe::kLinearlyDependentArg1Arg2Arg3;
        AcGeCircArc3d arc;
        arc.set(k.start, k.middle, k.end, error);
        EXPECT_EQ(error, AcGe::kOk);
        // Centre and radius get a wider tolerance than the normal, because rounding in three
        // nearly collinear points is magnified when the centre is computed from them.
        EXPECT_TRUE(arc.center().isEqualTo(k.center, AcGeTol(1e-7, 1e-9)));
        EXPECT_NEAR(arc.radius(), k.radius, 1e-7);
        EXPECT_TRUE(arc.normal().isEqualTo(k.normal, kTight));
        // Only the difference of the angles is fixed by the three points. The start angle itself
        // depends on the reference vector chosen for the arc.
        EXPECT_NEAR(arc.endAng() - arc.startAng(), k.sweep, 1e-9);
        EXPECT_TRUE(arc.startPoint().isEqualTo(k.start, AcGeTol(1e-7, 1e-9)));
        EXPECT_TRUE(arc.endPoint().isEqualTo(k.end, AcGeTol(1e-7, 1e-9)));
        // The ends alone would also fit the other part of the circle; the middle point shows that
        // the sweep covers the right one.
        EXPECT_TRUE(arc.isOn(k.middle, AcGeTol(1e-7, 1e-9)));
    }
}

// Three points on a line, or two equal points, define no circle. The call must report that through
// its error argument and keep the old geometry, so a caller can go on using the arc after a failed
// set.
TEST(CircArc, ThreePointsOnOneLineLeaveTheArcAlone) {
    AcGeCircArc3d arc = upperHalf();
    AcGe::ErrorCondition error = AcGe::kOk;
    arc.set({0, 0, 0}, {1, 1, 1}, {3, 3, 3}, error);
    EXPECT_EQ(error, AcGe::kLinearlyDependentArg1Arg2Arg3);
    arc.set({0, 0, 0}, {0, 0, 0}, {3, 3, 3}, error);
    EXPECT_EQ(error, AcGe::kLinearlyDependentArg1Arg2Arg3);
    // Radius 1 and end point (-1,0,0) are those of the half circle made at the top, still there
    // after two refused calls.
    EXPECT_DOUBLE_EQ(arc.radius(), 1.0);
    EXPECT_TRUE(arc.endPoint().isEqualTo({-1, 0, 0}));
}

TEST(CircArc, IntersectionWithLines) {
    // Half a chord of the unit circle at distance 0.5 from the centre: sqrt(1 - 0.25), about
    // 0.866. It serves as x where y is 0.5 and as y where x is 0.5.
    const double h = std::sqrt(3.0) / 2.0;
    struct Case {
        const char* name;
        // Held through the common base class, so unbounded lines and segments can share one table
        // and one call.
        std::shared_ptr<AcGeLinearEnt3d> line;
        std::vector<AcGePoint3d> expected;
    };
    auto line = [](AcGePoint3d p, AcGeVector3d v) { return std::make_shared<AcGeLine3d>(p, v); };
    auto segment = [](AcGePoint3d a, AcGePoint3d b) { return std::make_shared<AcGeLineSeg3d>(a, b); };
    // A hit has to lie on the circle, within the arc's sweep and, for a segment, between its ends.
    // The line x = 0.5 meets the circle at y = h and y = -h, but only the first is on the upper
    // half. A line at distance 1 + 1e-11 counts as tangent and gives one point, while at 1 + 1e-9
    // it misses. A line that leaves the arc's plane can only hit where it pierces it, so (0,1,0)
    // counts and (0,0.5,0), inside the circle, doesn't.
    const Case cases[] = {
        {"secant", line({0, 0.5, 0}, {1, 0, 0}), {{-h, 0.5, 0}, {h, 0.5, 0}}},
        {"tangent", line({5, 1, 0}, {-2, 0, 0}), {{0, 1, 0}}},
        {"tangent within tolerance", line({0, 1 + 1e-11, 0}, {1, 0, 0}), {{0, 1, 0}}},
        {"just missing", line({0, 1 + 1e-9, 0}, {1, 0, 0}), {}},
        {"only the circle's other half", line({0, -0.5, 0}, {1, 0, 0}), {}},
        {"once on the arc, once on the circle", line({0.5, -3, 0}, {0, 1, 0}), {{0.5, h, 0}}},
        {"segment ending on the arc's start", segment({3, 0, 0}, {1, 0, 0}), {{1, 0, 0}}},
        {"segment short of the arc", segment({0, 0.5, 0}, {0.5, 0.5, 0}), {}},
        {"segment across", segment({-2, 0.5, 0}, {0, 0.5, 0}), {{-h, 0.5, 0}}},
        {"piercing the plane on the arc", line({0, 1, -5}, {0, 0, 1}), {{0, 1, 0}}},
        {"piercing the plane inside", line({0, 0.5, -5}, {0, 0, 1}), {}},
        {"in a parallel plane", line({0, 0.5, 1}, {1, 0, 0}), {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        int n = -1;
        AcGePoint3d p1, p2;
        bool any = upperHalf().intersectWith(*k.line, n, p1, p2);
        // The return value says whether there is at least one point; the number comes separately
        // in n.
        EXPECT_EQ(any, !k.expected.empty());
        EXPECT_TRUE(samePoints(k.expected, n, p1, p2));
    }
    // The Parts' own tolerance lets a near miss count as touching.
    int n = 0;
    AcGePoint3d p1, p2;
    EXPECT_TRUE(upperHalf().intersectWith(AcGeLine3d({0, 1 + 1e-7, 0}, AcGeVector3d::kXAxis), n, p1, p2,
                                          AcGeTol(1e-6, 1e-6)));
    // The line passes outside the circle by 1e-7, so the wider tolerance yields a single touching
    // point and not a pair.
    EXPECT_EQ(n, 1);
}

TEST(CircArc, IntersectionWithArcs) {
    const double h = std::sqrt(3.0) / 2.0;
    const AcGeVector3d z = AcGeVector3d::kZAxis;
    struct Case {
        const char* name;
        AcGeCircArc3d other;
        std::vector<AcGePoint3d> expected;
    };
    // Unit circles about (0,0) and (1,0) cross at x = 0.5, and only the upper crossing is on the
    // half circle. Circles touch from outside when the centre distance is the sum of the radii, 2
    // = 1 + 1, and from inside when it is the difference, 0.5 = 1.5 - 1. Coinciding circles share
    // endless points, so they report none. The upright circle lies in the XZ plane and meets the
    // arc at both its ends. The last row is an arc of the circle about (0,2) that touches at
    // (0,1).
    const Case cases[] = {
        {"two circles crossing", AcGeCircArc3d({1, 0, 0}, z, 1), {{0.5, h, 0}}},
        {"upper halves", AcGeCircArc3d({1, 0, 0}, z, AcGeVector3d::kXAxis, 1, 0, kPi), {{0.5, h, 0}}},
        {"outside each other, touching", AcGeCircArc3d({2, 0, 0}, z, 1), {{1, 0, 0}}},
        {"inside, touching", AcGeCircArc3d({0, -0.5, 0}, z, 1.5), {{0, 1, 0}}},
        {"apart", AcGeCircArc3d({3, 0, 0}, z, 1), {}},
        {"one inside the other", AcGeCircArc3d({0, 0.1, 0}, z, 0.5), {}},
        {"concentric", AcGeCircArc3d(AcGePoint3d::kOrigin, z, 2), {}},
        {"the same circle", AcGeCircArc3d(AcGePoint3d::kOrigin, z, 1), {}},
        {"upright circle through both ends",
         AcGeCircArc3d(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, 1),
         {{1, 0, 0}, {-1, 0, 0}}},
        {"parallel plane", AcGeCircArc3d({0, 0, 1}, z, 1), {}},
        {"clockwise arc from a three-point set",
         AcGeCircArc3d({-1, 2, 0}, {0, 1, 0}, {1, 2, 0}),
         {{0, 1, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        int n = -1;
        AcGePoint3d p1, p2;
        upperHalf().intersectWith(k.other, n, p1, p2);
        EXPECT_TRUE(samePoints(k.expected, n, p1, p2));
        // Symmetric in the two arcs.
        k.other.intersectWith(upperHalf(), n, p1, p2);
        EXPECT_TRUE(samePoints(k.expected, n, p1, p2));
    }
}

TEST(CircArc, ParameterAndClosestPoint) {
    const AcGeCircArc3d quarter(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 0.0,
                                kPi / 2);
    const double r = std::sqrt(0.5);
    struct Case {
        const char* name;
        AcGePoint3d p;
        double param;
        AcGePoint3d closest;
    };
    // The parameter is the angle of the point's projection onto the arc's plane and isn't clamped
    // to the sweep, whereas the closest point is. Outside the sweep the angle is given on the side
    // of the nearer end. The gap of this quarter runs from 90 to 360 degrees with its middle at
    // 225: the point at about 186 degrees keeps that angle and goes to the end, the one at about
    // 281 is reported as about -79 and goes to the start.
    const Case cases[] = {
        {"inside the sweep", {2, 2, 0}, kPi / 4, {r, r, 0}},
        {"above the plane", {2, 2, 3}, kPi / 4, {r, r, 0}},
        {"just before the start", {1, -0.1, 0}, -std::atan(0.1), {1, 0, 0}},
        {"past the end, nearer the end", {-1, -0.1, 0}, kPi + std::atan(0.1), {0, 1, 0}},
        {"past the end, nearer the start", {0.2, -1, 0}, -std::atan2(1, 0.2), {1, 0, 0}},
        {"on the end", {0, 5, 0}, kPi / 2, {0, 1, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_NEAR(quarter.paramOf(k.p), k.param, 1e-12);
        EXPECT_TRUE(quarter.closestPointTo(k.p).isEqualTo(k.closest, kTight));
    }
    // Angles measured from the reference vector, whatever the start angle.
    AcGeCircArc3d turned({1, 1, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, 2.0, kPi / 2, 3 * kPi / 2);
    // With +Y as reference and +Z as normal, an angle of 90 degrees points along -X, so the start
    // is (1,1) + 2 * (-1,0) = (-1,1).
    EXPECT_TRUE(turned.startPoint().isEqualTo({-1, 1, 0}));
    EXPECT_TRUE(turned.endPoint().isEqualTo({3, 1, 0}));
    EXPECT_NEAR(turned.paramOf({1, -5, 0}), kPi, 1e-12);
    // Radius 2 times a sweep of pi.
    EXPECT_DOUBLE_EQ(turned.length(turned.startAng(), turned.endAng()), 2 * kPi);
}

TEST(CircArc, OnArcAtTheEdgesOfTheTolerance) {
    const AcGeCircArc3d arc = upperHalf();
    EXPECT_TRUE(arc.isOn({0, 1 + 1e-11, 0}));
    EXPECT_FALSE(arc.isOn({0, 1 + 1e-9, 0}));
    EXPECT_TRUE(arc.isOn({0, 1 + 1e-7, 0}, AcGeTol(1e-6, 1e-6)));
    // The tolerance also reaches past the ends of the sweep. On a unit circle an angle of -1e-11
    // lies about 1e-11 before the start point and still counts; -1e-9 doesn't.
    EXPECT_TRUE(arc.isOn(onCircle(AcGePoint3d::kOrigin, 1, -1e-11)));
    EXPECT_FALSE(arc.isOn(onCircle(AcGePoint3d::kOrigin, 1, -1e-9)));
    // The centre has no direction from itself, so no angle can be derived for it; its distance of
    // 1 from the curve rules it out.
    EXPECT_FALSE(arc.isOn({0, 0, 0}));
}

TEST(CircArc, AnglesAreKeptInOrder) {
    AcGeCircArc3d arc(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 3 * kPi / 2,
                      kPi / 2);
    // An end angle below the start angle is raised by a full turn, 90 degrees to 450 here, so the
    // end stays above the start. The arc then passes through 360 degrees, the point (1,0,0), and
    // not through 180.
    EXPECT_DOUBLE_EQ(arc.endAng(), 5 * kPi / 2);
    EXPECT_TRUE(arc.isOn({1, 0, 0}));
    EXPECT_FALSE(arc.isOn({-1, 0, 0}));
    EXPECT_FALSE(arc.isClosed());
    AcGeCircArc3d circle({1, 2, 3}, AcGeVector3d(0, 0, -1), 4.0);
    EXPECT_TRUE(circle.isClosed());
    // Without a given reference vector one is derived from the normal. For -Z it is -X, the same X
    // axis that AcGeMatrix3d::planeToWorld gives for that normal.
    EXPECT_TRUE(circle.refVec().isEqualTo(-AcGeVector3d::kXAxis));
    EXPECT_TRUE(circle.startPoint().isEqualTo(circle.endPoint()));
    // A reference vector out of the plane is brought into it.
    AcGeCircArc3d slanted(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d(1, 0, 1), 1.0, 0.0, kPi);
    // Taking the part along the normal out of (1,0,1) leaves (1,0,0).
    EXPECT_TRUE(slanted.refVec().isEqualTo(AcGeVector3d::kXAxis));
}

// Whatever the transformation, the start must land on the transformed start and the end on the
// transformed end, with the sweep still covering the same points between them.
TEST(CircArc, TransformKeepsTheArcOnItsPoints) {
    struct Case {
        const char* name;
        AcGeMatrix3d m;
        // A mirror reverses the sense of rotation. Since angles run counter-clockwise about the
        // normal, it has to point opposite to the transformed old one, or the arc would cover the
        // wrong part of the circle.
        bool flipsNormal;
    };
    const Case cases[] = {
        {"mirror in the y axis",
         AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)), true},
        {"rotation about an offset point", AcGeMatrix3d::rotation(1.0, AcGeVector3d::kZAxis, {3, 4, 0}),
         false},
        {"scaling", AcGeMatrix3d::scaling(2.5, {1, 1, 0}), false},
        {"turned into another plane", AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kXAxis), false},
    };
    // The centre is off the origin and the sweep isn't symmetric, so a misplaced centre or swapped
    // ends can't go unnoticed.
    const AcGeCircArc3d original({1, 2, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.0, 0.2, 1.5);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AcGeCircArc3d arc = original;
        arc.transformBy(k.m);
        EXPECT_TRUE(arc.startPoint().isEqualTo(k.m * original.startPoint(), kTight));
        EXPECT_TRUE(arc.endPoint().isEqualTo(k.m * original.endPoint(), kTight));
        // 0.8 lies between the angles 0.2 and 1.5, so this is an inner point of the arc.
        EXPECT_TRUE(arc.isOn(k.m * original.evalPoint(0.8), kTight));
        EXPECT_NEAR(arc.radius(), 2.0 * k.m.scale(), 1e-12);
        EXPECT_EQ(arc.normal().isCodirectionalTo(k.m * original.normal(), kTight), !k.flipsNormal);
    }
}

TEST(CircArc, BoundingBoxTakesTheQuadrantPointsInsideTheSweep) {
    struct Case {
        const char* name;
        AcGeCircArc3d arc;
        AcGePoint3d min, max;
    };
    const double r = std::sqrt(0.5);
    // The box spans the two ends and those axis extremes that the sweep passes. From 45 to 135
    // degrees both ends have y = r, about 0.707, but the top at 90 degrees lifts the maximum to 1.
    // The quarter's extremes are its own ends. A circle in a plane along two axes gives a box
    // without thickness in the third.
    const Case cases[] = {
        {"quarter",
         AcGeCircArc3d(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1, 0, kPi / 2),
         {0, 0, 0},
         {1, 1, 0}},
        {"over the top",
         AcGeCircArc3d(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1, kPi / 4,
                       3 * kPi / 4),
         {-r, r, 0},
         {r, 1, 0}},
        {"full circle", AcGeCircArc3d({1, 1, 1}, AcGeVector3d::kZAxis, 2), {-1, -1, 1}, {3, 3, 1}},
        {"upright", AcGeCircArc3d(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, 1), {-1, 0, -1}, {1, 0, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AcGePoint3d min, max;
        k.arc.orthoBoundBlock().getMinMaxPoints(min, max);
        EXPECT_TRUE(min.isEqualTo(k.min, kTight)) << min.x << " " << min.y << " " << min.z;
        EXPECT_TRUE(max.isEqualTo(k.max, kTight)) << max.x << " " << max.y << " " << max.z;
    }
}
