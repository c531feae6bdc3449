/*
 * Checks the 3D transformation matrix: applying it to points and vectors, the order of products,
 * inversion, mirror detection, coordinate systems, scale and equality. Matrices are built by the
 * class's own factories and compared with hand-worked images, or multiplied with their inverse or
 * counterpart to see whether the identity comes back. A product applies its right factor first,
 * which the expected values rely on throughout. Two helpers supply a list of invertible matrices
 * and a test for left-handed axes.
 */
#include "ge/AcGeLine3d.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePlane.h"
#include "ge/AcGeScale3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {
constexpr double kPi = std::numbers::pi;
const AcGeTol kTight(1e-9, 1e-9);

// The test a mirroring transformation is recognised by: its axes form a left-handed system.
bool mirrors(const AcGeMatrix3d& m) {
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    m.getCoordSystem(origin, x, y, z);
    // For a mirror in the YZ plane the axes are x = (-1,0,0), y = (0,1,0) and z = (0,0,1). Then x
    // cross y is (0,0,-1), and its negative points along z, so the answer is true. The test needs
    // z perpendicular to x and y, so it suits matrices without skew.
    return (-x.crossProduct(y)).isCodirectionalTo(z, AcGeContext::gTol);
}

struct NamedMatrix {
    std::string name;
    AcGeMatrix3d matrix;
};

// Transformations of every kind, none of them singular.
std::vector<NamedMatrix> regularMatrices() {
    AcGeMatrix3d skewed;
    // Axes of different lengths and not at right angles, but with determinant 2 * 1 * 3 = 6, so an
    // inverse exists that isn't simply the transpose.
    skewed.setCoordSystem({3, -2, 1}, {2, 0, 0}, {1, 1, 0}, {0, 0.5, 3});
    // The composition combines a large shift with a scale of 0.001. Its determinant is only 1e-9,
    // and it must still count as regular.
    return {
        {"translation", AcGeMatrix3d::translation({5, -3, 2})},
        {"rotation about an offset axis", AcGeMatrix3d::rotation(0.7, {1, 2, 3}, {4, 5, 6})},
        {"scaling about a point", AcGeMatrix3d::scaling(2.5, {1, 1, 0})},
        {"mirror in a plane", AcGeMatrix3d::mirroring(AcGePlane({2, 0, 0}, AcGeVector3d(1, 1, 0)))},
        {"half turn about a line", AcGeMatrix3d::mirroring(AcGeLine3d({0, 1, 0}, AcGeVector3d::kXAxis))},
        {"point reflection", AcGeMatrix3d::mirroring(AcGePoint3d(1, 2, 3))},
        {"skewed system", skewed},
        {"composition", AcGeMatrix3d::rotation(kPi / 3, AcGeVector3d::kZAxis) * AcGeMatrix3d::scaling(0.001) *
                            AcGeMatrix3d::translation({1e4, 2e4, 0})},
    };
}
} // namespace

TEST(Matrix, TransformsPointsAndVectors) {
    struct Case {
        const char* name;
        AcGeMatrix3d m;
        AcGePoint3d in, out;
        AcGeVector3d vectorIn, vectorOut;
    };
    const AcGePoint3d c(1, 0, 0);
    // Points take the translation, vectors only the turning, scaling or mirroring, so the first
    // row leaves its vector unchanged. Turning about (1,0) takes (2,0) to (1,1). The last two rows
    // hold the same factors in opposite order: in the second of them the origin is first turned to
    // (1,-1) and then shifted to (2,-1).
    const Case cases[] = {
        {"translate", AcGeMatrix3d::translation({1, 2, 3}), {1, 1, 1}, {2, 3, 4}, {1, 0, 0}, {1, 0, 0}},
        {"quarter turn about (1,0)",
         AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, c),
         {2, 0, 5},
         {1, 1, 5},
         {1, 0, 0},
         {0, 1, 0}},
        {"clockwise seen from +Z",
         AcGeMatrix3d::rotation(kPi / 2, -AcGeVector3d::kZAxis),
         {1, 0, 0},
         {0, -1, 0},
         {0, 1, 0},
         {1, 0, 0}},
        {"scale about (1,0)", AcGeMatrix3d::scaling(3, c), {2, 1, 0}, {4, 3, 0}, {1, 1, 0}, {3, 3, 0}},
        {"mirror in x=5",
         AcGeMatrix3d::mirroring(AcGePlane({5, 0, 0}, AcGeVector3d::kXAxis)),
         {7, 1, 2},
         {3, 1, 2},
         {1, 1, 0},
         {-1, 1, 0}},
        {"half turn about y=1",
         AcGeMatrix3d::mirroring(AcGeLine3d({0, 1, 0}, AcGeVector3d::kXAxis)),
         {4, 3, 2},
         {4, -1, -2},
         {0, 1, 1},
         {0, -1, -1}},
        // Translate first, then turn: the translated origin sits on the centre of rotation.
        {"rotation after translation",
         AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, c) * AcGeMatrix3d::translation({1, 0, 0}),
         AcGePoint3d::kOrigin,
         {1, 0, 0},
         {1, 0, 0},
         {0, 1, 0}},
        {"translation after rotation",
         AcGeMatrix3d::translation({1, 0, 0}) * AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, c),
         AcGePoint3d::kOrigin,
         {2, -1, 0},
         {1, 0, 0},
         {0, 1, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // transformBy changes the object itself and returns it, so the table's constant values are
        // copied first.
        AcGePoint3d p = k.in;
        EXPECT_TRUE(p.transformBy(k.m).isEqualTo(k.out, kTight)) << p.x << " " << p.y << " " << p.z;
        AcGeVector3d v = k.vectorIn;
        EXPECT_TRUE(v.transformBy(k.m).isEqualTo(k.vectorOut, kTight)) << v.x << " " << v.y << " " << v.z;
    }
}

TEST(Matrix, PreAndPostMultiplicationOrder) {
    AcGeMatrix3d a = AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis);
    AcGeMatrix3d b = AcGeMatrix3d::translation({2, 0, 0});
    // The multiplying calls change their object, so they run on copies and leave a as it is for
    // the next comparison.
    EXPECT_TRUE(AcGeMatrix3d(a).postMultBy(b).isEqualTo(a * b));
    EXPECT_TRUE(AcGeMatrix3d(a).preMultBy(b).isEqualTo(b * a));
    // Turning first keeps the shift at (2,0); shifting first turns it along to (2 cos 0.3, 2 sin
    // 0.3).
    EXPECT_FALSE((a * b).isEqualTo(b * a));
    AcGeMatrix3d c = a;
    c *= b;
    EXPECT_TRUE(c.isEqualTo(a * b));
}

TEST(Matrix, InverseUndoesEveryKindOfTransformation) {
    for (const NamedMatrix& m : regularMatrices()) {
        SCOPED_TRACE(m.name);
        EXPECT_FALSE(m.matrix.isSingular());
        // The product is tested from both sides, so that the result is an inverse whether it is
        // applied before or after the matrix.
        EXPECT_TRUE((m.matrix * m.matrix.inverse()).isEqualTo(AcGeMatrix3d::kIdentity, kTight));
        EXPECT_TRUE((m.matrix.inverse() * m.matrix).isEqualTo(AcGeMatrix3d::kIdentity, kTight));
        AcGePoint3d p(7, -8, 9);
        EXPECT_TRUE((m.matrix.inverse() * (m.matrix * p)).isEqualTo(p, kTight));
        // The determinants must be reciprocal, for instance 6 and 1/6 for the skewed system.
        EXPECT_NEAR(m.matrix.det() * m.matrix.inverse().det(), 1.0, 1e-9);
    }
}

TEST(Matrix, SingularMatrixHasNoInverse) {
    AcGeMatrix3d flat;
    // The third axis is the sum of the other two, so space is flattened into a plane and the
    // determinant is 0, although no axis is zero.
    flat.setCoordSystem({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0});
    for (const AcGeMatrix3d& m : {AcGeMatrix3d::scaling(0.0), flat}) {
        EXPECT_TRUE(m.isSingular());
        // Filled with a recognisable translation, to show that a failed inversion leaves the
        // output argument alone.
        AcGeMatrix3d result = AcGeMatrix3d::translation({1, 1, 1});
        EXPECT_FALSE(m.inverse(result));
        EXPECT_TRUE(result.isEqualTo(AcGeMatrix3d::translation({1, 1, 1})));
        // The form that returns the matrix has no way to report failure and gives the identity, so
        // a caller who has to know must ask isSingular or use the form with a bool result.
        EXPECT_TRUE(m.inverse().isEqualTo(AcGeMatrix3d::kIdentity));
    }
    // Tiny but regular: a drawing scaled from millimetres to kilometres is not singular.
    EXPECT_FALSE(AcGeMatrix3d::scaling(1e-6).isSingular());
}

TEST(Matrix, MirrorsAreRecognisedByTheirAxes) {
    struct Case {
        const char* name;
        AcGeMatrix3d m;
        bool mirror;
        double det;
    };
    // Reversing an odd number of axes makes a mirror, an even number a rotation: the half turn
    // about a line reverses two, the point reflection three. The determinant shows it by its sign,
    // and its size is the cube of the uniform scale, so -2 gives -8. In the slanted row the cross
    // product (2,-1,0) is perpendicular to the line's direction (1,2,0), so the mirror plane
    // contains the line and the Z direction.
    const Case cases[] = {
        {"identity", AcGeMatrix3d::kIdentity, false, 1},
        {"mirror about the x axis",
         AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis)), true, -1},
        {"mirror about a slanted line through (3,4)",
         AcGeMatrix3d::mirroring(
             AcGePlane({3, 4, 0}, AcGeVector3d(1, 2, 0).crossProduct(AcGeVector3d::kZAxis))),
         true, -1},
        {"half turn about a line", AcGeMatrix3d::mirroring(AcGeLine3d({0, 0, 0}, AcGeVector3d::kXAxis)),
         false, 1},
        {"point reflection", AcGeMatrix3d::mirroring(AcGePoint3d(1, 1, 1)), true, -1},
        {"rotation by 180 degrees", AcGeMatrix3d::rotation(kPi, AcGeVector3d::kZAxis), false, 1},
        {"scaling by 2", AcGeMatrix3d::scaling(2), false, 8},
        {"negative scaling", AcGeMatrix3d::scaling(-2), true, -8},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(mirrors(k.m), k.mirror);
        EXPECT_NEAR(k.m.det(), k.det, 1e-12);
    }
    // Mirroring twice gives the identity back.
    AcGeMatrix3d m = AcGeMatrix3d::mirroring(AcGePlane({3, 4, 0}, AcGeVector3d(1, 2, 0)));
    // A reflection is its own inverse.
    EXPECT_TRUE((m * m).isEqualTo(AcGeMatrix3d::kIdentity, kTight));
}

TEST(Matrix, AlignCoordSysMapsOneSystemOntoTheOther) {
    struct System {
        AcGePoint3d origin;
        AcGeVector3d x, y, z;
    };
    // The systems needn't be orthogonal, of unit length or right-handed, but their axes must be
    // independent, since the mapping has to undo the first system before it applies the second.
    const System systems[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{10, 20, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
        {{1, 2, 3}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}},
        {{-5, 0, 7}, {1, 1, 0}, {-1, 1, 0}, {0, 0, -1}}, // left-handed
        {{0, 3, 0}, {1, 0.5, 0}, {0, 1, 0.25}, {0.1, 0, 1}},
    };
    for (const System& a : systems)
        for (const System& b : systems) {
            // Each system is paired with every other and with itself, and the mapping back is
            // built on its own instead of by inversion.
            AcGeMatrix3d m = AcGeMatrix3d::alignCoordSys(a.origin, a.x, a.y, a.z, b.origin, b.x, b.y, b.z);
            AcGeMatrix3d back = AcGeMatrix3d::alignCoordSys(b.origin, b.x, b.y, b.z, a.origin, a.x, a.y, a.z);
            EXPECT_TRUE((m * a.origin).isEqualTo(b.origin, kTight));
            // The x axis is checked through a point at its tip, y and z as plain vectors, so both
            // ways of applying the matrix are covered.
            EXPECT_TRUE((m * (a.origin + a.x)).isEqualTo(b.origin + b.x, kTight));
            EXPECT_TRUE((m * a.y).isEqualTo(b.y, kTight));
            EXPECT_TRUE((m * a.z).isEqualTo(b.z, kTight));
            EXPECT_TRUE((back * m).isEqualTo(AcGeMatrix3d::kIdentity, kTight));
        }
}

TEST(Matrix, CoordinateSystemRoundTrips) {
    AcGeMatrix3d m;
    m.setCoordSystem({1, 2, 3}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    m.getCoordSystem(origin, x, y, z);
    EXPECT_TRUE(origin.isEqualTo({1, 2, 3}));
    EXPECT_TRUE(x.isEqualTo({0, 1, 0}));
    EXPECT_TRUE(y.isEqualTo({-1, 0, 0}));
    EXPECT_TRUE(z.isEqualTo({0, 0, 1}));
    // Local (1,0,0) lands one x axis away from the origin: (1,2,3) + (0,1,0) = (1,3,3).
    EXPECT_TRUE((m * AcGePoint3d(1, 0, 0)).isEqualTo({1, 3, 3}));

    EXPECT_TRUE(AcGeMatrix3d::planeToWorld(AcGeVector3d::kZAxis).isEqualTo(AcGeMatrix3d::kIdentity));
    // The normal needn't have unit length; (1,2,3) is normalised before the comparison.
    for (AcGeVector3d normal : {AcGeVector3d(0, 0, -1), AcGeVector3d(1, 2, 3), AcGeVector3d(0, 1, 0)}) {
        AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(normal);
        EXPECT_TRUE((toWorld * AcGeVector3d::kZAxis).isEqualTo(normal.normal(), kTight));
        // Together with the next check this makes it a proper rotation, with no stretch, shear or
        // mirroring, so shapes keep their form when they go from plane to world coordinates.
        EXPECT_TRUE(toWorld.isUniScaledOrtho());
        EXPECT_FALSE(mirrors(toWorld));
        EXPECT_TRUE(
            (AcGeMatrix3d::worldToPlane(normal) * toWorld).isEqualTo(AcGeMatrix3d::kIdentity, kTight));
    }
    // A mirrored entity's system: normal -Z, X axis -X.
    EXPECT_TRUE((AcGeMatrix3d::planeToWorld(-AcGeVector3d::kZAxis) * AcGeVector3d::kXAxis)
                    .isEqualTo(-AcGeVector3d::kXAxis));

    AcGePlane plane({0, 0, 5}, AcGeVector3d::kZAxis);
    // With a whole plane the origin counts too: the point at height 5 lies in the plane and gets z
    // = 0.
    EXPECT_TRUE((AcGeMatrix3d::worldToPlane(plane) * AcGePoint3d(1, 2, 5)).isEqualTo({1, 2, 0}));
}

TEST(Matrix, ScaleAndOrthogonality) {
    struct Case {
        const char* name;
        AcGeMatrix3d m;
        bool uniScaledOrtho;
        double scale;
    };
    AcGeMatrix3d stretched;
    AcGeScale3d(1, 2, 1).getMatrix(stretched);
    AcGeMatrix3d sheared;
    // The x and y axes are 45 degrees apart, and y has length sqrt(2).
    sheared.setCoordSystem(AcGePoint3d::kOrigin, {1, 0, 0}, {1, 1, 0}, {0, 0, 1});
    // Uniformly scaled and orthogonal needs axes of equal length at right angles, which a mirror
    // also has. The stretched matrix fails on length, the sheared one on the angle as well. The
    // expected scale is the length of the longest axis, 2 and sqrt(2) in these two rows.
    const Case cases[] = {
        {"identity", AcGeMatrix3d::kIdentity, true, 1},
        {"turned and scaled", AcGeMatrix3d::rotation(0.4, {1, 1, 0}, {5, 5, 5}) * AcGeMatrix3d::scaling(2.5),
         true, 2.5},
        {"mirror", AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)), true, 1},
        {"stretched", stretched, false, 2},
        {"sheared", sheared, false, std::sqrt(2.0)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.m.isUniScaledOrtho(), k.uniScaledOrtho);
        EXPECT_NEAR(k.m.scale(), k.scale, 1e-12);
    }
    // The static call builds a matrix from a vector; the member of the same name reads that vector
    // back.
    EXPECT_TRUE(AcGeMatrix3d::translation({1, 2, 3}).translation().isEqualTo({1, 2, 3}));

    AcGeMatrix3d m = AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis) * AcGeScale3d(3.0);
    AcGeScale3d s;
    EXPECT_TRUE(s.extractScale(m).isEqualTo(AcGeScale3d(3.0), AcGeTol(1e-12, 1e-12)));
    // Divides the factor 3 out of m itself, leaving the pure rotation, so the scale has to be read
    // before this call.
    s.removeScale(m);
    EXPECT_TRUE(m.isEqualTo(AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis), kTight));
}

TEST(Matrix, EqualityUsesPointToleranceForTheTranslation) {
    AcGeMatrix3d a = AcGeMatrix3d::translation({1, 0, 0});
    AcGeMatrix3d b = AcGeMatrix3d::translation({1 + 1e-7, 0, 0});
    // The matrices differ by 1e-7 in the translation alone. The point tolerance decides: 1e-6
    // accepts the difference even with a vector tolerance of 1e-12, and 1e-8 rejects it even with
    // one of 1.
    EXPECT_FALSE(a.isEqualTo(b));
    EXPECT_TRUE(a.isEqualTo(b, AcGeTol(1e-6, 1e-12)));
    EXPECT_FALSE(a.isEqualTo(b, AcGeTol(1e-8, 1)));
}
