/*
 * Checks lines and segments in the plane and in space: where they meet, the parameter and closest
 * point for a given point, and parallel, colinear and perpendicular relations. One table of 2D
 * point pairs drives both the 2D and the 3D classes, with the points lifted into a common plane
 * for the latter, so both have to give the same answers. The remaining tests use small hand-worked
 * examples for tolerances, skew lines, clamping to segments and transformation.
 */
#include "ge/AcGeLine2d.h"
#include "ge/AcGeLine3d.h"
#include "ge/AcGeLineSeg2d.h"
#include "ge/AcGeLineSeg3d.h"
#include "ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {
// The first line or segment runs from a1 to a2, the second from b1 to b2. An empty optional means
// that they don't meet in a single point.
struct Pair {
    const char* name;
    AcGePoint2d a1, a2, b1, b2;
    std::optional<AcGePoint2d> segments; // where the two segments meet
    std::optional<AcGePoint2d> lines;    // where the two unbounded lines through them meet
};

// Segments stop at their ends, lines don't: in the second row the lines meet at (2,0), but the
// first segment ends at (1,0). A gap of 1e-11 at an end still counts as touching, one of 1e-9
// doesn't, and the lines meet in both cases. Overlapping pieces of one line share more than one
// point and so report none. In the last row y = 1 - 1e-6 * x reaches 0 only at x = 1e6, which must
// not be taken for parallel.
const Pair kPairs[] = {
    {"crossing diagonals", {0, 0}, {2, 2}, {0, 2}, {2, 0}, AcGePoint2d(1, 1), AcGePoint2d(1, 1)},
    {"meeting beyond one segment", {0, 0}, {1, 0}, {2, -1}, {2, 1}, std::nullopt, AcGePoint2d(2, 0)},
    {"touching at an end", {0, 0}, {1, 0}, {1, 0}, {1, 1}, AcGePoint2d(1, 0), AcGePoint2d(1, 0)},
    {"short of the end by less than the tolerance",
     {0, 0},
     {1 - 1e-11, 0},
     {1, -1},
     {1, 1},
     AcGePoint2d(1, 0),
     AcGePoint2d(1, 0)},
    {"short of the end by more", {0, 0}, {1 - 1e-9, 0}, {1, -1}, {1, 1}, std::nullopt, AcGePoint2d(1, 0)},
    {"T-junction", {0, 0}, {4, 0}, {2, 3}, {2, 0}, AcGePoint2d(2, 0), AcGePoint2d(2, 0)},
    {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, std::nullopt, std::nullopt},
    {"on one line, overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, std::nullopt, std::nullopt},
    {"nearly parallel, meeting far away",
     {0, 0},
     {1, 0},
     {0, 1},
     {1, 1 - 1e-6},
     std::nullopt,
     AcGePoint2d(1e6, 0)},
};

// One shared z keeps both lines of a pair in one plane, so the 2D expectations hold in space too.
AcGePoint3d lift(const AcGePoint2d& p) {
    return {p.x, p.y, 7.0};
}
} // namespace

TEST(Line, IntersectionsInThePlaneAndInSpace) {
    for (const Pair& k : kPairs) {
        SCOPED_TRACE(k.name);
        AcGePoint2d p2;
        EXPECT_EQ(AcGeLineSeg2d(k.a1, k.a2).intersectWith(AcGeLineSeg2d(k.b1, k.b2), p2),
                  k.segments.has_value());
        // The point has a meaning only after a hit; p2 is reused between the calls and could hold
        // an earlier result.
        if (k.segments) {
            EXPECT_TRUE(p2.isEqualTo(*k.segments, AcGeTol(1e-9, 1e-9)));
        }
        EXPECT_EQ(AcGeLine2d(k.a1, k.a2).intersectWith(AcGeLine2d(k.b1, k.b2), p2), k.lines.has_value());
        if (k.lines) {
            // The wide point tolerance is for the nearly parallel row. Rounding 1 - 1e-6 to a
            // double can be off by about 5e-17, which shifts the meeting point at x = 1e6 by up to
            // about 5e-5.
            EXPECT_TRUE(p2.isEqualTo(*k.lines, AcGeTol(1e-4, 1e-9)));
        }

        AcGePoint3d p3;
        AcGeLineSeg3d a(lift(k.a1), lift(k.a2)), b(lift(k.b1), lift(k.b2));
        EXPECT_EQ(a.intersectWith(b, p3), k.segments.has_value());
        EXPECT_EQ(AcGeLine3d(lift(k.a1), lift(k.a2)).intersectWith(AcGeLine3d(lift(k.b1), lift(k.b2)), p3),
                  k.lines.has_value());
        // A segment meets a line where the segment lies.
        EXPECT_EQ(a.intersectWith(AcGeLine3d(lift(k.b1), lift(k.b2)), p3),
                  k.lines && AcGeLineSeg2d(k.a1, k.a2).isOn(*k.lines));
    }
}

// The first segment ends 1e-7 short of the second. That is a miss by default and a hit with a
// tolerance of 1e-6.
TEST(Line, ToleranceDecidesWhetherSegmentsTouch) {
    AcGeLineSeg3d a({0, 0, 0}, {1 - 1e-7, 0, 0});
    AcGeLineSeg3d b({1, -1, 0}, {1, 1, 0});
    AcGePoint3d p;
    EXPECT_FALSE(a.intersectWith(b, p));
    EXPECT_TRUE(a.intersectWith(b, p, AcGeTol(1e-6, 1e-6)));
    EXPECT_TRUE(p.isEqualTo({1, 0, 0}, AcGeTol(1e-6, 1e-6)));
}

TEST(Line, SkewLinesInSpaceDoNotMeet) {
    AcGePoint3d p;
    AcGeLine3d x(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis);
    // The two lines run along X at z = 0 and along Y at z = 1, so they are neither parallel nor
    // meeting but stay 1 apart.
    EXPECT_FALSE(x.intersectWith(AcGeLine3d({0, 0, 1}, AcGeVector3d::kYAxis), p));
    // One step along the direction takes (3,-1,1) to (3,0,0), which is on the X axis.
    EXPECT_TRUE(x.intersectWith(AcGeLine3d({3, -1, 1}, AcGeVector3d(0, 1, -1)), p));
    EXPECT_TRUE(p.isEqualTo({3, 0, 0}));
}

TEST(Line, ParametersAndClosestPoints) {
    // Parameter 0 at the first point and 1 at the second, for lines as for segments.
    AcGeLine3d line(AcGePoint3d(1, 1, 0), AcGePoint3d(3, 1, 0));
    AcGeLineSeg3d segment({1, 1, 0}, {3, 1, 0});
    struct Case {
        AcGePoint3d p;
        double param;
        AcGePoint3d onLine, onSegment;
    };
    // The parameter is the projected distance from the first point divided by the length of 2: for
    // x = 7 it is (7 - 1) / 2 = 3. It isn't clamped, not even for the segment, but the segment's
    // closest point stops at the end, (3,1,0).
    const Case cases[] = {
        {{2, 5, 0}, 0.5, {2, 1, 0}, {2, 1, 0}},
        {{-1, 0, 4}, -1.0, {-1, 1, 0}, {1, 1, 0}},
        {{7, 1, 0}, 3.0, {7, 1, 0}, {3, 1, 0}},
        {{3, 1, 0}, 1.0, {3, 1, 0}, {3, 1, 0}},
    };
    for (const Case& k : cases) {
        EXPECT_DOUBLE_EQ(line.paramOf(k.p), k.param);
        EXPECT_DOUBLE_EQ(segment.paramOf(k.p), k.param);
        EXPECT_TRUE(line.evalPoint(k.param).isEqualTo(k.onLine));
        EXPECT_TRUE(line.closestPointTo(k.p).isEqualTo(k.onLine));
        EXPECT_TRUE(segment.closestPointTo(k.p).isEqualTo(k.onSegment));
        // The distance is measured to the clamped point, so (7,1,0) is 4 away although it lies on
        // the line through the segment.
        EXPECT_DOUBLE_EQ(segment.distanceTo(k.p), k.p.distanceTo(k.onSegment));
    }
    EXPECT_TRUE(segment.midPoint().isEqualTo({2, 1, 0}));
    EXPECT_DOUBLE_EQ(segment.length(), 2.0);
    // The direction is a unit vector, although the defining points are 2 apart.
    EXPECT_TRUE(line.direction().isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(segment.isOn({1.5, 1, 0}));
    EXPECT_FALSE(segment.isOn({3.5, 1, 0}));
    EXPECT_TRUE(line.isOn({3.5, 1, 0}));

    AcGeLineSeg2d flat({0, 0}, {0, 4});
    EXPECT_TRUE(flat.closestPointTo({1, -3}).isEqualTo({0, 0}));
    // One unit along a segment of length 4 gives 0.25; the offset of 5 to the side has no
    // influence.
    EXPECT_DOUBLE_EQ(flat.paramOf({5, 1}), 0.25);
    EXPECT_TRUE(flat.direction().isEqualTo(AcGeVector2d::kYAxis));
}

TEST(Line, RelationsAndTransformation) {
    AcGeLine3d a(AcGePoint3d::kOrigin, AcGeVector3d(1, 1, 0));
    // Neither the opposite sense nor the different length of the direction vector matters for
    // these relations. Colinear also needs a shared point: (5,5,0) is on the line, (0,5,0) isn't.
    EXPECT_TRUE(a.isParallelTo(AcGeLine3d({0, 5, 0}, AcGeVector3d(-2, -2, 0))));
    EXPECT_TRUE(a.isColinearTo(AcGeLine3d({5, 5, 0}, AcGeVector3d(-2, -2, 0))));
    EXPECT_FALSE(a.isColinearTo(AcGeLine3d({0, 5, 0}, AcGeVector3d(-2, -2, 0))));
    EXPECT_TRUE(a.isPerpendicularTo(AcGeLineSeg3d({0, 0, 0}, {1, -1, 0})));

    AcGeLineSeg3d segment({1, 0, 0}, {2, 0, 0});
    segment.transformBy(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis));
    EXPECT_TRUE(segment.startPoint().isEqualTo({0, 1, 0}));
    EXPECT_TRUE(segment.endPoint().isEqualTo({0, 2, 0}));
    // Moving a line sideways gives its parallel at that distance.
    AcGeLine3d offset = a;
    // (-1,1,0) is perpendicular to the line's direction (1,1,0), so the whole length of the shift,
    // sqrt(2), becomes the distance.
    offset.transformBy(AcGeMatrix3d::translation(AcGeVector3d(-1, 1, 0)));
    EXPECT_NEAR(offset.distanceTo(AcGePoint3d::kOrigin), std::sqrt(2.0), 1e-12);
}
