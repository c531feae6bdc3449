#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector2d.h"
#include "ge/AcGeVector3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;

AcGeVector3d unitAt(double angle) {
    return {std::cos(angle), std::sin(angle), 0.0};
}
} // namespace

TEST(VectorAngle, SignedAngleAboutReferenceCoversTheFullCircle) {
    for (double degrees : {0.0, 1e-7, 30.0, 90.0, 179.0, 180.0, 181.0, 270.0, 359.0, 359.9999}) {
        SCOPED_TRACE(degrees);
        double angle = degrees * kDegree;
        for (double start : {0.0, 100.0 * kDegree, 250.0 * kDegree}) {
            AcGeVector3d from = unitAt(start) * 3.0;
            AcGeVector3d to = unitAt(start + angle) * 0.5;
            EXPECT_NEAR(from.angleTo(to, AcGeVector3d::kZAxis), angle, 1e-12);
            double clockwise = angle == 0.0 ? 0.0 : 2.0 * kPi - angle;
            EXPECT_NEAR(from.angleTo(to, -AcGeVector3d::kZAxis), clockwise, 1e-12);
            EXPECT_NEAR(from.angleTo(to), std::min(angle, 2.0 * kPi - angle), 1e-12);
        }
        AcGeVector2d v2(std::cos(angle), std::sin(angle));
        EXPECT_NEAR(v2.angle(), angle, 1e-12);
    }
}

TEST(VectorAngle, RotationIsCounterClockwiseAboutTheAxis) {
    AcGeVector3d v = AcGeVector3d::kXAxis;
    EXPECT_TRUE(v.rotateBy(kPi / 2.0, AcGeVector3d::kZAxis).isEqualTo(AcGeVector3d::kYAxis));
    EXPECT_TRUE(v.rotateBy(kPi / 2.0, -AcGeVector3d::kZAxis).isEqualTo(AcGeVector3d::kXAxis));
    // A third of a turn about the space diagonal cycles the axes.
    AcGeVector3d diagonal(1.0, 1.0, 1.0);
    EXPECT_TRUE(AcGeVector3d(AcGeVector3d::kXAxis)
                    .rotateBy(2.0 * kPi / 3.0, diagonal)
                    .isEqualTo(AcGeVector3d::kYAxis, AcGeTol(1e-12, 1e-12)));

    AcGePoint3d p(2.0, 1.0, 5.0);
    p.rotateBy(kPi, AcGeVector3d::kZAxis, AcGePoint3d(1.0, 1.0, 0.0));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(0.0, 1.0, 5.0)));
    AcGeVector2d w(1.0, 0.0);
    EXPECT_TRUE(w.rotateBy(kPi / 2.0).isEqualTo(AcGeVector2d(0.0, 1.0)));
    EXPECT_TRUE(
        AcGePoint2d(2.0, 0.0).rotateBy(kPi / 2.0, AcGePoint2d(1.0, 0.0)).isEqualTo(AcGePoint2d(1.0, 1.0)));
}

TEST(VectorAngle, PerpVectorFollowsTheArbitraryAxisRule) {
    // Entity coordinate systems of drawings: Z gives X, -Z (a mirrored entity) gives -X.
    EXPECT_TRUE(AcGeVector3d::kZAxis.perpVector().isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE((-AcGeVector3d::kZAxis).perpVector().isEqualTo(-AcGeVector3d::kXAxis));
    for (AcGeVector3d v : {AcGeVector3d(0.0, 0.0, 4.0), AcGeVector3d(1.0, 2.0, 3.0),
                           AcGeVector3d(0.01, 0.0, 1.0), AcGeVector3d(-5.0, 0.0, 0.0)}) {
        AcGeVector3d perp = v.perpVector();
        EXPECT_TRUE(perp.isPerpendicularTo(v));
        EXPECT_NEAR(perp.length(), v.length(), 1e-12);
    }
    EXPECT_TRUE(AcGeVector2d(2.0, 1.0).perpVector().isEqualTo(AcGeVector2d(-1.0, 2.0)));
}

TEST(VectorTolerance, DirectionTestsAtTheEdgeOfTheTolerance) {
    const AcGeTol loose(1e-6, 1e-6);
    struct Case {
        AcGeVector3d a, b;
        bool parallel, codirectional, perpendicular; // under the loose tolerance
        bool parallelByDefault;
    };
    const Case cases[] = {
        {{1, 0, 0}, {5, 0, 0}, true, true, false, true},
        {{1, 0, 0}, {-5, 0, 0}, true, false, false, true},
        {{1, 0, 0}, {1, 1e-7, 0}, true, true, false, false},
        {{1, 0, 0}, {1, 1e-5, 0}, false, false, false, false},
        {{1, 0, 0}, {1e-7, 1, 0}, false, false, true, false},
        {{0, 0, 0}, {1, 0, 0}, false, false, false, false}, // no direction, nothing to compare
        {{1e-12, 0, 0}, {1, 0, 0}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " vs " << c.b.x << "," << c.b.y);
        EXPECT_EQ(c.a.isParallelTo(c.b, loose), c.parallel);
        EXPECT_EQ(c.a.isCodirectionalTo(c.b, loose), c.codirectional);
        EXPECT_EQ(c.a.isPerpendicularTo(c.b, loose), c.perpendicular);
        EXPECT_EQ(c.a.isParallelTo(c.b), c.parallelByDefault);
        AcGeVector2d a2(c.a.x, c.a.y), b2(c.b.x, c.b.y);
        EXPECT_EQ(a2.isParallelTo(b2, loose), c.parallel);
        EXPECT_EQ(a2.isCodirectionalTo(b2, loose), c.codirectional);
    }
}

TEST(VectorTolerance, EqualityIncludesTheToleranceItself) {
    const AcGeTol tol(0.5, 0.25);
    AcGePoint3d p(1.0, 2.0, 3.0);
    EXPECT_TRUE(p.isEqualTo(p + AcGeVector3d(0.0, 0.0, 0.5), tol));
    EXPECT_FALSE(p.isEqualTo(p + AcGeVector3d(0.0, 0.0, 0.5001), tol));
    EXPECT_TRUE(AcGeVector3d(1, 0, 0).isEqualTo(AcGeVector3d(1, 0.25, 0), tol));
    EXPECT_FALSE(AcGeVector3d(1, 0, 0).isEqualTo(AcGeVector3d(1, 0.2501, 0), tol));
    EXPECT_EQ(AcGeContext::gTol.equalPoint(), 1e-10);
    EXPECT_EQ(AcGeContext::gTol.equalVector(), 1e-10);
    EXPECT_TRUE(AcGePoint3d(1, 1, 1) == AcGePoint3d(1, 1, 1 + 1e-11));
    EXPECT_FALSE(AcGePoint3d(1, 1, 1) == AcGePoint3d(1, 1, 1 + 1e-9));
}

TEST(VectorTolerance, ZeroVectorHasNoNormal) {
    AcGeVector3d tiny(1e-11, 0.0, 0.0);
    EXPECT_TRUE(tiny.normal().isEqualTo(AcGeVector3d::kIdentity));
    EXPECT_TRUE(tiny.normal(AcGeTol(1e-12, 1e-12)).isEqualTo(AcGeVector3d::kXAxis));
    AcGeVector3d v(3.0, 0.0, 4.0);
    EXPECT_DOUBLE_EQ(v.normalize().length(), 1.0);
    EXPECT_TRUE(v.isUnitLength());
    EXPECT_TRUE(AcGeVector2d(0.0, 0.0).normal().isZeroLength());
}

TEST(VectorArithmetic, PointsAndVectorsCombineAsAffineQuantities) {
    AcGePoint3d a(1, 2, 3), b(4, 6, 3);
    EXPECT_DOUBLE_EQ(a.distanceTo(b), 5.0);
    EXPECT_TRUE((b - a).isEqualTo(AcGeVector3d(3, 4, 0)));
    EXPECT_TRUE((a + (b - a) / 2.0).isEqualTo(AcGePoint3d(2.5, 4, 3)));
    EXPECT_TRUE((2.0 * a).isEqualTo(AcGePoint3d(2, 4, 6)));
    EXPECT_TRUE(AcGeVector3d::kXAxis.crossProduct(AcGeVector3d::kYAxis).isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_DOUBLE_EQ(AcGeVector3d(1, 2, 3).dotProduct(AcGeVector3d(4, -5, 6)), 12.0);
    EXPECT_TRUE(a.asVector().isEqualTo(AcGeVector3d(1, 2, 3)));
    EXPECT_DOUBLE_EQ(AcGePoint2d(0, 0).distanceTo(AcGePoint2d(3, 4)), 5.0);
}
