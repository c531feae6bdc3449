// A bar shape dragged by its grips, stretched, moved, mirrored, copied and pasted.
#include "QZTRPosHeraus.h"

#include "BarErrorPoints.h"
#include "BarShapeFixtures.h"
#include "DrawingFixture.h"
#include "PolylineSegments.h"

#include "db/AcDbLine.h"
#include "ge/AcGePlane.h"
#include "gi/PrimitiveRecorder.h"
#include "rx/AcRxClass.h"

#include <cmath>

namespace {

const double kPi = 4.0 * std::atan(1.0);

class ShapeEditing : public DrawingFixture {
protected:
    // The polyline class has to be registered before rxInit derives the shape class from it; the
    // hierarchy is built last, once both are known.
    static void SetUpTestSuite()
    {
        AcDbPolyline::desc();
        QZTRPosHeraus::rxInit();
        acrxBuildClassHierarchy();
    }

    static AcDbIntArray grips(std::initializer_list<int> indices) { return AcDbIntArray(indices); }
};

TEST_F(ShapeEditing, BarVertexGripsKeepOneCentimetreFromTheirNeighbours)
{
    QZTRPosHeraus shape;
    // The polyline holds two vertices for each hook around the bar, so the three bar vertices are
    // 2, 3 and 4 of seven, and grip i sits on vertex i + 2. Without hooks the outer vertices
    // coincide with the bar's ends.
    buildShape(shape, {{0, 0}, {1000, 0}, {1000, 500}});
    AcGePoint3dArray points;
    AcDbIntArray modes, ids;
    ASSERT_EQ(shape.getGripPoints(points, modes, ids), Acad::eOk);
    ASSERT_EQ(points.length(), 3);
    EXPECT_EQ(points[1], AcGePoint3d(1000, 0, 0));

    // Within 5 mm of vertex 2: vertex 3 stays.
    ASSERT_EQ(shape.moveGripPointsAt(grips({1}), AcGeVector3d(-995, 0, 0)), Acad::eOk);
    EXPECT_EQ(vertexAt(shape, 3), AcGePoint3d(1000, 0, 0));
    // Still measured from (1000, 0), since the refused drag reported eOk without moving anything.
    ASSERT_EQ(shape.moveGripPointsAt(grips({1, 2}), AcGeVector3d(-200, 0, 0)), Acad::eOk);
    EXPECT_EQ(vertexAt(shape, 3), AcGePoint3d(800, 0, 0));
    EXPECT_EQ(vertexAt(shape, 4), AcGePoint3d(1000, 500, 0)) << "only the first grip moves";

    // In a centimetre drawing 1 cm is one drawing unit.
    shape.setUnit(10);
    // 800 - 799.5 leaves 0.5 units to vertex 2, less than the one unit required in this drawing
    // unit, so the drag is refused.
    ASSERT_EQ(shape.moveGripPointsAt(grips({1}), AcGeVector3d(-799.5, 0, 0)), Acad::eOk);
    EXPECT_EQ(vertexAt(shape, 3), AcGePoint3d(800, 0, 0));
}

TEST_F(ShapeEditing, CircleBarGripsChangeItsRadiusDownToFortyMillimetresOrMoveIt)
{
    QZTRPosHeraus shape;
    shape.setPosType(kPosTypeCircleBar);
    // A bulge is the tangent of a quarter of the arc's angle. Each arc here spans half a turn plus
    // 0.2 rad, so the two together overlap by 0.4 rad at the top of a circle of radius 500 about
    // the origin.
    const double bulge = std::tan((kPi + 0.2) / 4.0);
    buildShape(shape, {{500 * std::sin(0.2), 500 * std::cos(0.2), bulge}, {0, -500, bulge}, {-500 * std::sin(0.2), 500 * std::cos(0.2)}});
    AcGePoint3dArray points;
    AcDbIntArray modes, ids;
    shape.getGripPoints(points, modes, ids);
    // Grip 0 is the centre and moves the bar; grip 1 lies on the circle at +x and sets the radius.
    ASSERT_EQ(points.length(), 5);
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(500, 0, 0)));

    // 500 - 490 would leave a radius of 10; the drag stops at 40 instead of being refused like
    // that of a vertex grip.
    ASSERT_EQ(shape.moveGripPointsAt(grips({1}), AcGeVector3d(-490, 0, 0)), Acad::eOk);
    shape.getGripPoints(points = AcGePoint3dArray(), modes, ids);
    EXPECT_NEAR(points[0].distanceTo(points[1]), 40.0, 1e-9);
    ASSERT_EQ(shape.moveGripPointsAt(grips({0}), AcGeVector3d(100, 50, 0)), Acad::eOk);
    // Vertex 3 is the lowest point of the circle: (0, -40) after shrinking, then moved by (100,
    // 50).
    EXPECT_TRUE(vertexAt(shape, 3).isEqualTo(AcGePoint3d(100, 10, 0)));
    EXPECT_EQ(shape.basePoint(), AcGePoint3d(100, 50, 0));
}

TEST_F(ShapeEditing, BarStretchesOnlyAsAWhole)
{
    QZTRPosHeraus shape;
    buildShape(shape, {{0, 0}, {1000, 0}, {1000, 500}});
    AcGePoint3dArray points;
    ASSERT_EQ(shape.getStretchPoints(points), Acad::eOk);
    ASSERT_EQ(points.length(), 3);
    EXPECT_EQ(shape.moveStretchPointsAt(grips({0, 1}), AcGeVector3d(10, 0, 0)), Acad::eNotApplicable);
    EXPECT_EQ(vertexAt(shape, 2), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(shape.moveStretchPointsAt(grips({0, 1, 2}), AcGeVector3d(10, 0, 0)), Acad::eOk);
    EXPECT_EQ(vertexAt(shape, 2), AcGePoint3d(10, 0, 0));
    // Vertex 6 ends the unused second hook: hook vertices have to travel with the bar although
    // they offer no stretch point.
    EXPECT_EQ(vertexAt(shape, 6), AcGePoint3d(1010, 500, 0));
    EXPECT_EQ(shape.basePoint(), AcGePoint3d(10, 0, 0));
}

TEST_F(ShapeEditing, TransformsFollowTheRunningCommand)
{
    QZTRPosHeraus shape;
    buildShape(shape, {{0, 0}, {1000, 0}});
    AcGeMatrix3d mirror;
    mirror.setToMirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis));
    ASSERT_EQ(shape.transformBy(mirror), Acad::eOk);
    EXPECT_EQ(shape.firstDir(), -1);
    EXPECT_EQ(shape.secondDir(), 1);
    EXPECT_EQ(vertexAt(shape, 3), AcGePoint3d(-1000, 0, 0));

    // While COPY runs the host makes its copy without the shape being moved.
    runCommand(L"COPY");
    AcGeMatrix3d move;
    move.setToTranslation(AcGeVector3d(50, 0, 0));
    ASSERT_EQ(shape.transformBy(move), Acad::eOk);
    EXPECT_EQ(vertexAt(shape, 3), AcGePoint3d(-1000, 0, 0));

    // A pasted shape leaves its drawing space and takes the rotation it lands with.
    runCommand(L"PASTECLIP");
    shape.setRotation(kPi / 2.0);
    shape.setDrawSpace(append(new AcDbPolyline()));
    AcGeMatrix3d turn;
    turn.setToRotation(kPi / 2.0, AcGeVector3d::kZAxis);
    ASSERT_EQ(shape.transformBy(turn), Acad::eOk);
    EXPECT_NEAR(shape.rotation(), kPi, 1e-12);
    EXPECT_TRUE(shape.drawSpace().isNull());
    // A quarter turn back from a quarter turn: the sum could come out a rounding error below zero
    // or as 2 pi, and has to be reported as 0.
    shape.setRotation(kPi / 2.0);
    turn.setToRotation(-kPi / 2.0, AcGeVector3d::kZAxis);
    shape.transformBy(turn);
    EXPECT_NEAR(shape.rotation(), 0.0, 1e-9) << "a full turn is no turn";
}

TEST_F(ShapeEditing, IntersectsAsItsPolylineButNotInAProjection)
{
    QZTRPosHeraus shape;
    buildShape(shape, {{0, 0}, {1000, 0}, {1000, 500}});
    const AcDbLine crossing(AcGePoint3d(500, -10, 0), AcGePoint3d(500, 10, 0));
    AcGePoint3dArray points;
    ASSERT_EQ(shape.intersectWith(&crossing, AcDb::kOnBothOperands, points, 7, 9), Acad::eOk);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(500, 0, 0)));
    AcGePoint3dArray projected;
    EXPECT_EQ(shape.intersectWith(&crossing, AcDb::kOnBothOperands, AcGePlane(), projected), Acad::eOk);
    EXPECT_EQ(projected.length(), 0);
}

TEST_F(ShapeEditing, ProxyGraphicsDrawSegmentBySegment)
{
    QZTRPosHeraus shape;
    // tan(pi / 8) is the bulge of a quarter circle: the arc leaves (1000, 0) along the leg and
    // reaches (1500, 500) with radius 500.
    buildShape(shape, {{0, 0}, {1000, 0, std::tan(kPi / 8.0)}, {1500, 500}});
    PrimitiveRecorder recorder;
    recorder.setRegenType(kAcGiSaveWorldDrawForProxy);
    shape.saveAs(&recorder.worldDraw(), AcDb::kR13Save);
    int arcs = 0, lines = 0;
    for (const RecordedPrimitive& primitive : recorder.primitives()) {
        arcs += primitive.kind == RecordedPrimitive::Kind::kArc;
        lines += primitive.kind == RecordedPrimitive::Kind::kPolyline;
    }
    EXPECT_EQ(arcs, 1);
    EXPECT_EQ(lines, 1); // the bar's leg; the hook pieces of no length draw nothing
}

TEST(BarErrorPoints, ShortStraightsAndShortHooksAreMarked)
{
    // A step whose middle piece keeps only 30 mm straight between its bends: the norm asks for
    // 0.45 x 4 x 10 + 50 = 68 mm.
    AcDbPolyline shape;
    buildShape(shape, {{0, 0}, {1000, 0}, {1000, 90}, {2000, 90}}, {{0, 100}, {0, 0}});
    AcDbPolyline outline;
    const double bulge = std::tan(kPi / 8.0);
    unsigned int index = 0;
    // The outline as bent with radius 30: each bend takes 30 mm off the 90 mm piece, which leaves
    // the straight from (1000, 30) to (1000, 60), and both its ends are marked.
    for (const BarVertex& v :
         std::vector<BarVertex>{{0, 0}, {970, 0, bulge}, {1000, 30}, {1000, 60, -bulge}, {1030, 90}, {2000, 90}})
        outline.addVertexAt(index++, AcGePoint2d(v.x, v.y), v.bulge);
    BarShapeValues values;
    values.firstHook = kHook90;
    values.firstLength = 100;
    // The stubs fix the norm's values: 4 for the mandrel, which enters the 68 mm, and a least hook
    // length of 110 mm, which the 100 mm hook misses.
    const auto mandrel = [](int, int) { return 4; };
    const auto hook = [](int, int, int, int, double&, double&) { return 110; };
    const std::vector<AcGePoint3d> points = barErrorPoints(shape, outline, values, mandrel, hook);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], AcGePoint3d(1000, 30, 0));
    EXPECT_EQ(points[1], AcGePoint3d(1000, 60, 0));
    EXPECT_EQ(points[2], AcGePoint3d(0, 100, 0)) << "the hook is shorter than the norm's 110 mm";
    // An empty mandrel function stands for a missing norm and switches off the hook check too,
    // though the hook function is still given.
    EXPECT_TRUE(barErrorPoints(shape, outline, values, {}, hook).empty()) << "no norm, no check";
}

} // namespace
