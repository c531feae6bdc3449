/*
 * Drives edits of a placed bar in a drawing database and checks what they do to the bar, to the
 * shape it was placed from and to the shape's list of placements. placeLBar sets up a shape, a
 * placement of it and the link object; the tests find them again through shapeId_ and placedId_.
 * Edits of the placement travel back to the shape with the base point taken off, and a change of
 * the shape reaches its placement. An object has to be closed before a helper opens it again,
 * hence the inner blocks and explicit closes.
 */
#include "QZTRPosVerlegt.h"

#include "BarPolylineGeometry.h"
#include "BarShapeFixtures.h"
#include "DrawingFixture.h"
#include "ModuleHelpers.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosLaenge.h"
#include "SegmentLengthTypes.h"

#include "ModelSpace.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "gi/PrimitiveRecorder.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class PosVerlegtEditing : public DrawingFixture {
protected:
    static void SetUpTestSuite()
    {
        AcDbPolyline::desc();
        QZTRPosHeraus::rxInit();
        QZTRPosVerlegt::rxInit();
        QZTRPosHerausReact::rxInit();
        QZTRPosLaenge::rxInit();
        acrxBuildClassHierarchy();
    }

    // An L-bar shape and a placement of it 2000 above, listed in the shape's link reactor, in a
    // millimetre drawing.
    void placeLBar()
    {
        auto* shape = new QZTRPosHeraus();
        buildShape(*shape, {{0, 0}, {1000, 0}, {1000, 500}});
        // The shape stays open after this call, so addNewReactor works on a shape that already has
        // its id. The close below is needed before linksId can open the shape for reading.
        ASSERT_TRUE(appendToModelSpace(shapeId_, shape, false));
        ASSERT_TRUE(shape->addNewReactor());
        shape->close();
        auto* placed = new QZTRPosVerlegt();
        buildShape(*placed, {{0, 2000}, {1000, 2000}, {1000, 2500}});
        placed->setPosHeraus(shapeId_);
        // With this base point a placement vertex less (0, 2000) is the matching shape vertex, the
        // relation the tests rely on when they compare the two.
        placed->setBasePoint(AcGePoint3d(0, 2000, 0));
        placedId_ = append(placed);
        AcDbObjectPointer<QZTRPosHerausReact> links(linksId(), AcDb::kForWrite);
        links->addPosVerlegt(placedId_);
    }

    AcDbObjectId linksId() const
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId_, AcDb::kForRead);
        return shape->getReactorId();
    }

    Adesk::UInt32 listedPlacements() const
    {
        AcDbObjectPointer<QZTRPosHerausReact> links(linksId(), AcDb::kForRead);
        return links->countPosVerlegt();
    }

    // The index counts polyline vertices, not bar points. Vertices 0 and 1 belong to the first
    // hook, the bar points follow from 2, and 5 and 6 are the second hook of a three-point bar.
    // Bar point 1, the corner, is therefore vertex 3.
    static AcGePoint2d vertex(AcDbObjectId id, unsigned int index)
    {
        AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
        AcGePoint2d point;
        polyline->getPointAt(index, point);
        return point;
    }

    // Takes stretch point numbers, which for the L-bar are 0 to 2 for the bar points and 3 for the
    // marker point. The placement is closed again on return, so vertex can read the result
    // straight away.
    Acad::ErrorStatus stretch(std::initializer_list<int> points, const AcGeVector3d& offset)
    {
        AcDbObjectPointer<QZTRPosVerlegt> placed(placedId_, AcDb::kForWrite);
        AcDbIntArray indices;
        for (int i : points)
            indices.append(i);
        return placed->moveStretchPointsAt(indices, offset);
    }

    // The placed bar copied as the COPY command copies it; the null id when no copy was made.
    AcDbObjectId copyPlaced()
    {
        AcDbObjectIdArray ids;
        ids.append(placedId_);
        runCommand(L"COPY");
        AcDbIdMapping idMap;
        EXPECT_EQ(db_->deepCloneObjects(ids, db_->rootObjectId(AcDbDatabase::kModelSpace), idMap), Acad::eOk);
        // Only the key is filled in; compute looks it up in the map and supplies the clone's id as
        // the value.
        AcDbIdPair pair(placedId_, AcDbObjectId::kNull, false);
        return idMap.compute(pair) ? pair.value() : AcDbObjectId::kNull;
    }

    AcDbObjectId shapeId_;
    AcDbObjectId placedId_;
};

TEST_F(PosVerlegtEditing, StretchModeSaysWhatTheMovedPointsMove)
{
    // Seven vertices: bar points 0 to 2, the marker point 3.
    QZTRPosVerlegt placed;
    buildShape(placed, {{0, 0}, {1000, 0}, {1000, 500}});
    // Mode 1 is the whole bar, 2 the marker point alone and 3 both together. Mode 4 is a part of
    // the bar points, and 5 a part of them along with the marker point.
    const struct {
        AcDbIntArray indices;
        int mode;
    } cases[] = {
        {{0, 1, 2}, 1}, {{1}, 4}, {{3}, 2}, {{0, 1, 2, 3}, 3}, {{0, 3}, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placed.getStretchMode(c.indices), c.mode) << c.indices.length();
}

// The host's drag copy of a placed bar stops drawing once a stretch moves only its marker point;
// the placed bar in the drawing goes on drawing whatever is stretched.
TEST_F(PosVerlegtEditing, ADragCopyMovingOnlyItsMarkerPointStopsDrawing)
{
    placeLBar();
    const auto drawnPrimitives = [](QZTRPosVerlegt& placed) {
        PrimitiveRecorder recorder;
        recorder.draw(&placed);
        return recorder.primitives().size();
    };
    // This copy is not appended to the database, unlike the placement opened below. The same move
    // of point 3 by 10 stops the one from drawing and leaves the other as it was.
    QZTRPosVerlegt copy;
    {
        AcDbObjectPointer<QZTRPosVerlegt> placed(placedId_, AcDb::kForRead);
        ASSERT_EQ(copy.copyFrom(placed.object()), Acad::eOk);
    }
    EXPECT_GT(drawnPrimitives(copy), 0u);
    ASSERT_EQ(copy.moveStretchPointsAt(AcDbIntArray{3}, AcGeVector3d(10, 0, 0)), Acad::eOk);
    EXPECT_EQ(drawnPrimitives(copy), 0u);

    ASSERT_EQ(stretch({3}, AcGeVector3d(10, 0, 0)), Acad::eOk);
    AcDbObjectPointer<QZTRPosVerlegt> placed(placedId_, AcDb::kForWrite);
    EXPECT_GT(drawnPrimitives(*placed.object()), 0u);
}

TEST_F(PosVerlegtEditing, StretchingTheFirstBarPointTakesTheHookAlongAndReshapesTheShape)
{
    placeLBar();
    // A first hook standing on the bar's start.
    {
        AcDbObjectPointer<QZTRPosVerlegt> placed(placedId_, AcDb::kForWrite);
        // Vertex 0 is the free end of the hook. It now stands 100 above the bar's start at (0,
        // 2000), an offset the stretch has to keep.
        placed->setPointAt(0, AcGePoint2d(0, 2100));
    }
    ASSERT_EQ(stretch({0}, AcGeVector3d(-100, 0, 0)), Acad::eOk);
    EXPECT_EQ(vertex(placedId_, 0), AcGePoint2d(-100, 2100));
    EXPECT_EQ(vertex(placedId_, 2), AcGePoint2d(-100, 2000));
    EXPECT_EQ(vertex(placedId_, 3), AcGePoint2d(1000, 2000));
    // Taking off the base point (0, 2000) turns the bar's start (-100, 2000) into (-100, 0) and
    // the hook's end (-100, 2100) into (-100, 100).
    EXPECT_EQ(vertex(shapeId_, 2), AcGePoint2d(-100, 0));
    EXPECT_EQ(vertex(shapeId_, 0), AcGePoint2d(-100, 100));

    // Onto the corner's neighbour: nothing moves.
    ASSERT_EQ(stretch({1}, AcGeVector3d(0, 495, 0)), Acad::eOk);
    // The move would have put the corner at (1000, 2495), only 5 from the bar's end at (1000,
    // 2500). The call still answers eOk, so only the vertices tell that the move was dropped.
    EXPECT_EQ(vertex(placedId_, 3), AcGePoint2d(1000, 2000));
    EXPECT_EQ(vertex(shapeId_, 3), AcGePoint2d(1000, 0));

    // The whole bar moves the placement alone.
    ASSERT_EQ(stretch({0, 1, 2}, AcGeVector3d(0, 300, 0)), Acad::eOk);
    EXPECT_EQ(vertex(placedId_, 3), AcGePoint2d(1000, 2300));
    EXPECT_EQ(vertex(shapeId_, 3), AcGePoint2d(1000, 0));
    AcDbObjectPointer<QZTRPosVerlegt> placed(placedId_, AcDb::kForRead);
    // The base point rises by the same 300 as the vertices, from 2000 to 2300, so taking it off
    // still gives the unchanged shape.
    EXPECT_EQ(placed->basePoint(), AcGePoint3d(0, 2300, 0));
}

TEST_F(PosVerlegtEditing, APlacementThatNoLongerMatchesItsShapeLeavesTheShapeAlone)
{
    placeLBar();
    AcDbObjectPointer<QZTRPosVerlegt> placed(placedId_, AcDb::kForWrite);
    // Six vertices are left against the shape's seven, so the two no longer pair up. The grip move
    // then changes the placement alone: its corner goes from 1000 to 1200 while the shape's stays
    // at 1000.
    placed->removeVertexAt(6);
    AcDbIntArray corner;
    corner.append(1);
    ASSERT_EQ(placed->moveGripPointsAt(corner, AcGeVector3d(200, 0, 0)), Acad::eOk);
    // vertex opens the bar for reading, which does not work while it is still open for writing
    // here.
    placed.close();
    EXPECT_EQ(vertex(placedId_, 3), AcGePoint2d(1200, 2000));
    EXPECT_EQ(vertex(shapeId_, 3), AcGePoint2d(1000, 0));
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId_, AcDb::kForRead);
    EXPECT_EQ(shape->numVerts(), 7u);
}

TEST_F(PosVerlegtEditing, ThePlacementsFollowWhenTheShapesHookTurns)
{
    placeLBar();
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId_, AcDb::kForWrite);
    // The moved end of the leg is what makes the update visible: 800 in the shape plus the base
    // point's 2000 gives the 2800 expected below. The test itself opens only the shape for
    // writing.
    shape->setPointAt(4, AcGePoint2d(1000, 800));
    shape->setFirstDir(-1);
    shape.close();
    EXPECT_EQ(vertex(placedId_, 4), AcGePoint2d(1000, 2800));
}

TEST_F(PosVerlegtEditing, ACircleBarTakesItsShapesLapAndAtLeastFourCentimetres)
{
    auto* shape = new QZTRPosHeraus();
    // A circle of 500 about the origin, the lap of 40 about its top; its overlap label says 60.
    buildShape(*shape, {{0, 500, 1.0}, {0, -500, 1.0}, {0, 500}});
    // The lap is laid as 40 while the overlap label made below says 60, so the 60 measured at the
    // end shows that the label decides.
    layCircleBar(*shape, AcGePoint3d::kOrigin, 500, 40);
    shape->setPosType(2);
    for (int k = 0; k < 4; ++k) {
        auto* label = new QZTRPosLaenge();
        label->setIndex(static_cast<Adesk::Int16>(k));
        label->setStartLength(k == 2 ? 60.0 : 0.0);
        shape->addPosLaenge(append(label));
    }
    shapeId_ = append(shape);
    auto* placed = new QZTRPosVerlegt();
    {
        AcDbObjectPointer<QZTRPosHeraus> open(shapeId_, AcDb::kForRead);
        open->calculatePosVerlegt(placed);
    }
    placed->setPosHeraus(shapeId_);
    placedId_ = append(placed);

    AcDbObjectPointer<QZTRPosVerlegt> open(placedId_, AcDb::kForWrite);
    AcGePoint3dArray grips;
    AcDbIntArray modes, geomIds;
    ASSERT_EQ(open->getGripPoints(grips, modes, geomIds), Acad::eOk);
    ASSERT_EQ(grips.length(), 5);
    EXPECT_TRUE(grips[1].isEqualTo(AcGePoint3d(500, 0, 0)));
    // The right quadrant dragged to 30 mm from the centre.
    AcDbIntArray right;
    right.append(1);
    // 500 - 470 leaves a radius of 30, which is raised to the least radius of 40. That puts the
    // bottom vertex at (0, -40).
    ASSERT_EQ(open->moveGripPointsAt(right, AcGeVector3d(-470, 0, 0)), Acad::eOk);
    AcGePoint2d bottom;
    open->getPointAt(3, bottom);
    EXPECT_TRUE(bottom.isEqualTo(AcGePoint2d(0, -40)));
    double first = 0.0, second = 0.0;
    open->getBulgeAt(2, first);
    open->getBulgeAt(3, second);
    // An arc spans four times the arctangent of its bulge, and 8 * atan(1) is a full turn. The two
    // arcs overrun the turn by 60 / 40 = 1.5 radians, which times the radius of 40 is the lap of
    // 60.
    EXPECT_NEAR((4.0 * (std::atan(first) + std::atan(second)) - 8.0 * std::atan(1.0)) * 40, 60, 1e-9);
    open.close();
    EXPECT_TRUE(vertex(shapeId_, 3).isEqualTo(AcGePoint2d(0, -40)));
}

TEST_F(PosVerlegtEditing, GripTransformsLeaveItAndAPasteLeavesItsDrawingSpace)
{
    placeLBar();
    AcDbObjectPointer<QZTRPosVerlegt> placed(placedId_, AcDb::kForWrite);
    // Set to a non-null id, so the null expected after the paste shows that the link was cleared.
    placed->setDrawSpace(shapeId_);
    const AcGeMatrix3d quarter = AcGeMatrix3d::rotation(2.0 * std::atan(1.0), AcGeVector3d::kZAxis);
    runCommand(L"GRIP_MOVE");
    ASSERT_EQ(placed->transformBy(quarter), Acad::eOk);
    // transformBy answers eOk during a grip command even though the bar stays put, so the status
    // alone does not tell whether it moved.
    EXPECT_EQ(placed->basePoint(), AcGePoint3d(0, 2000, 0));
    runCommand(L"PASTECLIP");
    ASSERT_EQ(placed->transformBy(quarter), Acad::eOk);
    EXPECT_TRUE(placed->basePoint().isEqualTo(AcGePoint3d(-2000, 0, 0)));
    // One quarter turn in all: had the earlier grip call counted as well, the rotation would be
    // twice this and the base point would lie at (0, -2000).
    EXPECT_NEAR(placed->rotation(), 2.0 * std::atan(1.0), 1e-12);
    EXPECT_TRUE(placed->drawSpace().isNull());
    EXPECT_TRUE(placed->xAxis().isEqualTo(AcGeVector3d::kYAxis));
}

TEST_F(PosVerlegtEditing, ErasingTakesTheMarkerAlongAndLeavesTheShapesListExceptDuringU)
{
    placeLBar();
    const AcDbObjectId marker = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    AcDbObjectPointer<QZTRPosVerlegt> placed(placedId_, AcDb::kForWrite);
    placed->setMark(marker);
    runCommand(L"BLOCKERASE");
    // During BLOCKERASE the placement refuses to be erased, so it is still there for the steps
    // that follow.
    EXPECT_EQ(placed->erase(), Acad::eNotApplicable);
    runCommand(L"U");
    ASSERT_EQ(placed->erase(), Acad::eOk);
    // During U the erase goes through, but the marker and the shape's list are left as they are.
    EXPECT_FALSE(marker.isErased());
    EXPECT_EQ(listedPlacements(), 1u);
    // Brought back so that the same placement can be erased once more, this time by ERASE, which
    // does take the marker and the list entry along.
    ASSERT_EQ(placed->erase(false), Acad::eOk);
    runCommand(L"ERASE");
    ASSERT_EQ(placed->erase(), Acad::eOk);
    EXPECT_TRUE(marker.isErased());
    EXPECT_EQ(listedPlacements(), 0u);
}

TEST_F(PosVerlegtEditing, ACopyLeavesTheMarkerBehindAndJoinsTheShapesList)
{
    placeLBar();
    const AcDbObjectId marker = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    {
        AcDbObjectPointer<QZTRPosVerlegt> placed(placedId_, AcDb::kForWrite);
        placed->setMark(marker);
        placed->setTotal(8);
    }
    const AcDbObjectId copyId = copyPlaced();
    AcDbObjectPointer<QZTRPosVerlegt> copy(copyId, AcDb::kForRead);
    ASSERT_EQ(copy.openStatus(), Acad::eOk);
    EXPECT_TRUE(copy->mark().isNull());
    EXPECT_EQ(copy->total(), 8u);
    EXPECT_EQ(copy->posHeraus(), shapeId_);
    ASSERT_EQ(listedPlacements(), 2u);
    AcDbObjectPointer<QZTRPosHerausReact> links(linksId(), AcDb::kForRead);
    // With two entries listed, index 1 is the later one: the copy is added behind the original.
    EXPECT_EQ(links->getPosVerlegtAt(1), copyId);
}

TEST_F(PosVerlegtEditing, ACopyKeepsItsCountWhileTheShapesVariableBarsAreNotCounted)
{
    placeLBar();
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId_, AcDb::kForWrite);
        ASSERT_EQ(shape->createPosLaengen(), Acad::eOk);
        AcDbObjectPointer<QZTRPosVerlegt> placed(placedId_, AcDb::kForWrite);
        placed->setTotal(8);
    }
    // The same placement is copied twice, first with label 2 fixed and then with it variable, and
    // both copies have to carry the total of 8.
    for (const bool variable : {false, true}) {
        {
            AcDbObjectPointer<QZTRPosHeraus> shape(shapeId_, AcDb::kForRead);
            AcDbObjectPointer<QZTRPosLaenge> label(shape->getPosLaengeIdAt(2), AcDb::kForWrite);
            ASSERT_EQ(label.openStatus(), Acad::eOk);
            label->setLenType(variable ? kLenTypeFirstVariable : kLenTypeFixed);
            label->setEndLength(1400);
        }
        // Only the flag handed out by reference is used. It confirms that the label change made
        // the shape variable, or not, before the copy is judged.
        bool hasDelta = false;
        hasNoDeltaPieces(shapeId_, hasDelta);
        ASSERT_EQ(hasDelta, variable);
        // No labelled use counts the shape's bars yet: the copy's own count is still its own.
        AcDbObjectPointer<QZTRPosVerlegt> copy(copyPlaced(), AcDb::kForRead);
        ASSERT_EQ(copy.openStatus(), Acad::eOk);
        EXPECT_EQ(copy->total(), 8u) << variable;
    }
}

} // namespace
