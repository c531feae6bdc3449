// The extents of what a drawable draws hold each arc exactly: its ends, the points where it turns
// back along each axis within its sweep, a sector's centre, in any plane and under any transform
// of a block it is drawn in.
#include "db/DrawnExtents.h"
#include "ge/AcGeMatrix3d.h"
#include "gi/AcGiWorldGeometry.h"
#include "gi/tests/TestDrawable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTight = 1e-12;

double degrees(double angle)
{
    return angle * kPi / 180.0;
}

// An arc of radius 2 about (1, 2, 3), from `fromDegrees` about the normal through `sweepDegrees`
// (a turn and more: a circle), drawn under `transform`.
struct ArcCase {
    const char* name;
    AcGeVector3d normal;
    double fromDegrees;
    double sweepDegrees;
    AcGiArcType type;
    AcGeMatrix3d transform;
    AcGePoint3d min;
    AcGePoint3d max;
};

const AcGePoint3d kCenter(1, 2, 3);
constexpr double kRadius = 2.0;

AcGePoint3d onPlanArc(double angleDegrees)
{
    return kCenter + AcGeVector3d(std::cos(degrees(angleDegrees)), std::sin(degrees(angleDegrees)), 0) * kRadius;
}

AcGeMatrix3d unevenScaling()
{
    AcGeMatrix3d scaling;
    scaling.entry[0][0] = 3.0;
    scaling.entry[1][1] = 0.5;
    return scaling;
}

AcDbExtents extentsOfArc(const ArcCase& arc)
{
    TestDrawable drawable;
    drawable.world = [&](AcGiWorldDraw* draw) {
        // The start direction in the arc's plane: the plane's x axis turned by fromDegrees.
        const AcGeMatrix3d toPlane = AcGeMatrix3d::planeToWorld(arc.normal);
        const AcGeVector3d start = toPlane * AcGeVector3d(std::cos(degrees(arc.fromDegrees)),
                                                           std::sin(degrees(arc.fromDegrees)), 0);
        draw->geometry().pushModelTransform(arc.transform);
        if (arc.sweepDegrees >= 360.0)
            draw->geometry().circle(kCenter, kRadius, arc.normal);
        else
            draw->geometry().circularArc(kCenter, kRadius, arc.normal, start, degrees(arc.sweepDegrees), arc.type);
        draw->geometry().popModelTransform();
        return true;
    };
    return drawnExtents(&drawable);
}

TEST(DrawnExtentsTest, AnArcCountsExactlyWhatItDraws)
{
    const AcGeMatrix3d none = AcGeMatrix3d::kIdentity;
    const double tilted = std::sqrt(0.5);
    const ArcCase cases[] = {
        {"a quarter", AcGeVector3d::kZAxis, 0, 90, kAcGiArcSimple, none, {1, 2, 3}, {3, 4, 3}},
        {"over the top", AcGeVector3d::kZAxis, 10, 100, kAcGiArcSimple, none,
         {onPlanArc(110).x, onPlanArc(10).y, 3}, {onPlanArc(10).x, 4, 3}},
        {"over the left", AcGeVector3d::kZAxis, 100, 100, kAcGiArcSimple, none,
         {-1, onPlanArc(200).y, 3}, {onPlanArc(100).x, onPlanArc(100).y, 3}},
        {"over the bottom", AcGeVector3d::kZAxis, 190, 100, kAcGiArcSimple, none,
         {onPlanArc(190).x, 0, 3}, {onPlanArc(290).x, onPlanArc(190).y, 3}},
        {"over the right", AcGeVector3d::kZAxis, 280, 100, kAcGiArcSimple, none,
         {onPlanArc(280).x, onPlanArc(280).y, 3}, {3, onPlanArc(20).y, 3}},
        {"three quarters, each axis", AcGeVector3d::kZAxis, 45, 270, kAcGiArcSimple, none,
         {-1, 0, 3}, {onPlanArc(45).x, 4, 3}},
        {"clockwise over the right", AcGeVector3d::kZAxis, 10, -100, kAcGiArcSimple, none,
         {onPlanArc(-90).x, 0, 3}, {3, onPlanArc(10).y, 3}},
        {"a sector holds its centre", AcGeVector3d::kZAxis, 30, 30, kAcGiArcSector, none,
         {1, 2, 3}, {onPlanArc(30).x, onPlanArc(60).y, 3}},
        {"a circle", AcGeVector3d::kZAxis, 0, 360, kAcGiArcSimple, none, {-1, 0, 3}, {3, 4, 3}},
        {"a circle upright", AcGeVector3d::kYAxis, 0, 360, kAcGiArcSimple, none, {-1, 2, 1}, {3, 2, 5}},
        {"a circle in a plane tilted about x", AcGeVector3d(0, -tilted, tilted), 0, 360, kAcGiArcSimple, none,
         {-1, 2 - kRadius * tilted, 3 - kRadius * tilted}, {3, 2 + kRadius * tilted, 3 + kRadius * tilted}},
        {"a circle turned by its block", AcGeVector3d::kZAxis, 0, 360, kAcGiArcSimple,
         AcGeMatrix3d::rotation(degrees(30), AcGeVector3d::kZAxis),
         {1 * std::cos(degrees(30)) - 2 * std::sin(degrees(30)) - 2, 1 * std::sin(degrees(30)) + 2 * std::cos(degrees(30)) - 2, 3},
         {1 * std::cos(degrees(30)) - 2 * std::sin(degrees(30)) + 2, 1 * std::sin(degrees(30)) + 2 * std::cos(degrees(30)) + 2, 3}},
        {"a quarter over the top in a block scaled unevenly", AcGeVector3d::kZAxis, 45, 90, kAcGiArcSimple,
         unevenScaling(), {3 * onPlanArc(135).x, 0.5 * onPlanArc(45).y, 3}, {3 * onPlanArc(45).x, 0.5 * 4, 3}},
    };
    for (const ArcCase& arc : cases) {
        SCOPED_TRACE(arc.name);
        const AcDbExtents extents = extentsOfArc(arc);
        for (unsigned int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(extents.minPoint()[axis], arc.min[axis], kTight) << "axis " << axis;
            EXPECT_NEAR(extents.maxPoint()[axis], arc.max[axis], kTight) << "axis " << axis;
        }
    }
}

} // namespace
