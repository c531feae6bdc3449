// The 2D and 3D polylines of the old form: curves like the lightweight polyline, whose vertices are
// objects of their own that the polyline owns, files, clones and erases.
#include "CoreTestObjects.h"

#include "db/AcDb2dPolyline.h"
#include "db/AcDb3dPolyline.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectIterator.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "ge/AcGePlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTol = 1e-9;

using OldFormPolylineTest = CoreFixture;

// A line along the X axis, a counter-clockwise half circle up (centre (10,5)) and a clockwise one
// back to the left; 2 wide at its start.
std::unique_ptr<AcDb2dPolyline> sPolyline2d()
{
    // A bulge is the tangent of a quarter of the segment's angle, positive for counter-clockwise,
    // and it belongs to the vertex the segment starts at; so 1 and -1 are half circles. Both are
    // 10 across: the first swings out to (15,5), the second, about (5,10), dips to (5,5). The
    // whole path is 10 + 5*pi + 5*pi long.
    AcDbPolyline path;
    path.addVertexAt(0, AcGePoint2d(0, 0), 0.0, 2.0, 2.0);
    path.addVertexAt(1, AcGePoint2d(10, 0), 1.0);
    path.addVertexAt(2, AcGePoint2d(10, 10), -1.0);
    path.addVertexAt(3, AcGePoint2d(0, 10));
    return std::unique_ptr<AcDb2dPolyline>(AcDb2dPolyline::fromLightweight(path));
}

void expectPoint(const AcGePoint3d& actual, double x, double y, double z = 0.0)
{
    EXPECT_NEAR(actual.x, x, kTol);
    EXPECT_NEAR(actual.y, y, kTol);
    EXPECT_NEAR(actual.z, z, kTol);
}

// Adds the entity to model space and closes it, so the drawing owns the object and the returned id
// is the way back to it. The status is checked with EXPECT_EQ because ASSERT_EQ needs a function
// that returns void.
AcDbObjectId appendToModelSpace(AcDbDatabase* database, AcDbEntity* entity)
{
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    return id;
}

// Collects the ids in path order, so index i is the vertex where segment i starts. It opens the
// polyline for read, so the caller must not hold it open for write.
std::vector<AcDbObjectId> verticesOf(AcDbObjectId polylineId)
{
    AcDbObjectPointer<AcDb2dPolyline> polyline(polylineId, AcDb::kForRead);
    std::unique_ptr<AcDbObjectIterator> vertex(polyline->vertexIterator());
    std::vector<AcDbObjectId> ids;
    for (vertex->start(); !vertex->done(); vertex->step())
        ids.push_back(vertex->objectId());
    return ids;
}

TEST_F(OldFormPolylineTest, A2dPolylineMeasuresSplitsAndExplodesAsTheLightweightOne)
{
    const std::unique_ptr<AcDb2dPolyline> polyline = sPolyline2d();
    double end = 0.0;
    ASSERT_EQ(polyline->getEndParam(end), Acad::eOk);
    // Four vertices make three segments; segment i covers the parameters i to i + 1, so the open
    // path ends at 3.
    EXPECT_EQ(end, 3.0);
    AcGePoint3d point;
    // Halfway along the first arc: its centre (10,5) plus the radius 5 to the right.
    ASSERT_EQ(polyline->getPointAtParam(1.5, point), Acad::eOk);
    expectPoint(point, 15, 5);
    double param = 0.0;
    // The lowest point of the clockwise arc, halfway along segment 2.
    ASSERT_EQ(polyline->getParamAtPoint(AcGePoint3d(5, 5, 0), param), Acad::eOk);
    EXPECT_NEAR(param, 2.5, kTol);
    double dist = 0.0;
    ASSERT_EQ(polyline->getDistAtParam(3.0, dist), Acad::eOk);
    EXPECT_NEAR(dist, 10.0 + 10.0 * kPi, kTol);
    ASSERT_EQ(polyline->getClosestPointTo(AcGePoint3d(20, 5, 3), point), Acad::eOk);
    expectPoint(point, 15, 5);

    AcDbVoidPtrArray pieces;
    // Two parameters inside the path give three pieces, cut in the middle of the first line and of
    // the last arc. The pieces are new objects that belong to the caller, hence the unique_ptr in
    // the loop.
    ASSERT_EQ(polyline->getSplitCurves(AcGeDoubleArray{0.5, 2.5}, pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 3);
    for (void* piece : pieces) {
        std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(piece));
        EXPECT_EQ(entity->isA(), AcDb2dPolyline::desc()) << "pieces are of the same kind";
    }

    AcDbVoidPtrArray exploded;
    ASSERT_EQ(polyline->explode(exploded), Acad::eOk);
    ASSERT_EQ(exploded.length(), 3);
    int arcs = 0;
    for (void* piece : exploded) {
        std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(piece));
        // cast gives null for whatever is not a line, so this counts the two half circles without
        // naming their class.
        arcs += AcDbLine::cast(entity.get()) == nullptr;
    }
    EXPECT_EQ(arcs, 2);

    // The cutter stands at x = 5 and meets the bottom line at (5,0) and the last arc at (5,5). The
    // first arc has no point left of x = 10 and is missed.
    AcDbLine cutter(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 20, 0));
    AcGePoint3dArray crossings;
    ASSERT_EQ(polyline->intersectWith(&cutter, AcDb::kOnBothOperands, crossings), Acad::eOk);
    EXPECT_EQ(crossings.length(), 2) << "the line and the bottom of the clockwise arc";
}

// In a drawing the vertices are objects the polyline owns: made at its close, moved in place,
// erased and unerased with it, copied with it, and filed as records of their own.
TEST_F(OldFormPolylineTest, A2dPolylinesVerticesAreObjectsItOwns)
{
    const AcDbObjectId polylineId = appendToModelSpace(db_.get(), sPolyline2d().release());
    const std::vector<AcDbObjectId> vertices = verticesOf(polylineId);
    ASSERT_EQ(vertices.size(), 4u);
    {
        AcDbObjectPointer<AcDb2dVertex> vertex(vertices[1], AcDb::kForRead);
        ASSERT_EQ(vertex.openStatus(), Acad::eOk);
        EXPECT_EQ(vertex->ownerId(), polylineId);
        EXPECT_EQ(vertex->bulge(), 1.0);
    }
    {
        AcDbEntityPointer polyline(polylineId, AcDb::kForWrite);
        ASSERT_EQ(polyline->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 100, 0))), Acad::eOk);
    }
    EXPECT_EQ(verticesOf(polylineId), vertices) << "moving keeps the vertex objects";
    // The last vertex was at (0,10). The temporary pointer keeps it open until the end of the
    // statement.
    expectPoint(AcDbObjectPointer<AcDb2dVertex>(vertices[3], AcDb::kForRead)->position(), 0, 110);

    const std::unique_ptr<AcDbDatabase> reopened = reopen(db_.get(), "polyline2d");
    AcDbObjectId reopenedId;
    // An id belongs to one database, while the handle is kept in the file, so the handle finds the
    // same polyline in the reopened drawing.
    ASSERT_EQ(reopened->getAcDbObjectId(reopenedId, false, polylineId.handle()), Acad::eOk);
    AcDbObjectPointer<AcDb2dPolyline> read(reopenedId, AcDb::kForRead);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    AcGePoint3d point;
    ASSERT_EQ(read->getPointAtParam(1.5, point), Acad::eOk);
    expectPoint(point, 15, 105);
    read.close();

    AcDbIdMapping idMap;
    ASSERT_EQ(db_->deepCloneObjects(AcDbObjectIdArray{polylineId}, db_->rootObjectId(AcDbDatabase::kModelSpace), idMap),
              Acad::eOk);
    // The pair goes in with just its key; compute fills in the id of the copy and whether it was
    // cloned.
    AcDbIdPair pair(polylineId, AcDbObjectId::kNull, false);
    ASSERT_TRUE(idMap.compute(pair) && pair.isCloned());
    const std::vector<AcDbObjectId> copied = verticesOf(pair.value());
    ASSERT_EQ(copied.size(), 4u);
    EXPECT_NE(copied[0], vertices[0]);
    EXPECT_EQ(AcDbObjectPointer<AcDb2dVertex>(copied[0], AcDb::kForRead)->ownerId(), pair.value());

    {
        AcDbEntityPointer polyline(polylineId, AcDb::kForWrite);
        ASSERT_EQ(polyline->erase(), Acad::eOk);
    }
    EXPECT_TRUE(vertices[2].isErased());
    {
        // The third argument lets an erased object be opened; erase(false) then brings back the
        // polyline together with its vertices.
        AcDbEntityPointer polyline(polylineId, AcDb::kForWrite, true);
        ASSERT_EQ(polyline->erase(false), Acad::eOk);
    }
    EXPECT_FALSE(vertices[2].isErased());
}

TEST_F(OldFormPolylineTest, A3dPolylineRunsStraightThroughItsPointsInSpace)
{
    AcDb3dPolyline polyline(AcGePoint3dArray{{0, 0, 0}, {10, 0, 10}, {10, 10, 10}});
    double end = 0.0;
    ASSERT_EQ(polyline.getEndParam(end), Acad::eOk);
    EXPECT_EQ(end, 2.0);
    AcGePoint3d point;
    ASSERT_EQ(polyline.getPointAtParam(0.5, point), Acad::eOk);
    expectPoint(point, 5, 0, 5);
    double dist = 0.0;
    ASSERT_EQ(polyline.getDistAtParam(2.0, dist), Acad::eOk);
    // The first segment rises 10 over a run of 10, so it is 10*sqrt(2) long; the second is 10.
    EXPECT_NEAR(dist, 10.0 * std::sqrt(2.0) + 10.0, kTol);
    double param = 0.0;
    // 4 of 10 units along the second segment: 1 + 0.4.
    ASSERT_EQ(polyline.getParamAtPoint(AcGePoint3d(10, 4, 10), param), Acad::eOk);
    EXPECT_NEAR(param, 1.4, kTol);
    // Seen from above, the point over (5, 0) is the one at half the first segment.
    ASSERT_EQ(polyline.getClosestPointTo(AcGePoint3d(5, 0, 0), AcGeVector3d::kZAxis, point), Acad::eOk);
    expectPoint(point, 5, 0, 5);
    // Without a direction the distance is measured in space: the foot of the perpendicular from
    // (5,0,0) on the rising segment is (2.5,0,2.5).
    ASSERT_EQ(polyline.getClosestPointTo(AcGePoint3d(5, 0, 0), point), Acad::eOk);
    expectPoint(point, 2.5, 0, 2.5);

    AcDbVoidPtrArray pieces;
    ASSERT_EQ(polyline.getSplitCurves(AcGeDoubleArray{0.5}, pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 2);
    std::unique_ptr<AcDb3dPolyline> first(static_cast<AcDb3dPolyline*>(pieces[0]));
    std::unique_ptr<AcDb3dPolyline> second(static_cast<AcDb3dPolyline*>(pieces[1]));
    // The cut at (5,0,5) becomes a vertex of both pieces: the first ends there with 2 points, the
    // second starts there with 3.
    EXPECT_EQ(first->points().length(), 2);
    EXPECT_EQ(second->points().length(), 3);
    expectPoint(second->points().first(), 5, 0, 5);
    expectPoint(second->points().last(), 10, 10, 10);

    AcDbLine cutter(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0));
    AcGePoint3dArray crossings;
    // Over (5,0) the cutter is at height 0 and the polyline at height 5, so only their projections
    // onto the XY plane cross.
    ASSERT_EQ(cutter.intersectWith(&polyline, AcDb::kOnBothOperands, AcGePlane::kXYPlane, crossings), Acad::eOk);
    ASSERT_EQ(crossings.length(), 1) << "they cross only as seen from above";

    AcDbVoidPtrArray lines;
    ASSERT_EQ(polyline.explode(lines), Acad::eOk);
    ASSERT_EQ(lines.length(), 2);
    for (void* line : lines)
        delete static_cast<AcDbEntity*>(line);
}

TEST_F(OldFormPolylineTest, A3dPolylineInADrawingKeepsItsVerticesThroughSaveAndUndo)
{
    // The group holds just the append, so undoing it leaves the polyline erased.
    db_->beginUndoGroup();
    const AcDbObjectId polylineId =
        appendToModelSpace(db_.get(), new AcDb3dPolyline(AcGePoint3dArray{{0, 0, 0}, {10, 0, 5}}, true));
    db_->endUndoGroup();
    AcDbObjectPointer<AcDb3dPolyline> polyline(polylineId, AcDb::kForRead);
    std::unique_ptr<AcDbObjectIterator> vertex(polyline->vertexIterator());
    int count = 0;
    for (vertex->start(); !vertex->done(); vertex->step())
        ++count;
    // The polyline is closed, yet it has no extra vertex for the closing segment.
    EXPECT_EQ(count, 2);
    polyline.close();
    const std::unique_ptr<AcDbDatabase> reopened = reopen(db_.get(), "polyline3d");
    AcDbObjectId reopenedId;
    ASSERT_EQ(reopened->getAcDbObjectId(reopenedId, false, polylineId.handle()), Acad::eOk);
    AcDbObjectPointer<AcDb3dPolyline> read(reopenedId, AcDb::kForRead);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    EXPECT_TRUE(read->isClosed());
    ASSERT_EQ(read->points().length(), 2);
    expectPoint(read->points()[1], 10, 0, 5);
    read.close();

    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    EXPECT_TRUE(polylineId.isErased());
}

// An erased polyline opened as erased still tells its whole path, its vertex objects erased with it.
TEST_F(OldFormPolylineTest, AnErasedPolylineStillTellsItsVertices)
{
    const AcDbObjectId twoD = appendToModelSpace(db_.get(), sPolyline2d().release());
    const AcDbObjectId threeD =
        appendToModelSpace(db_.get(), new AcDb3dPolyline(AcGePoint3dArray{{0, 0, 0}, {10, 0, 5}, {10, 10, 5}}));
    // Expected values per polyline: the end parameter is the vertex count less one, and the 3D
    // path is sqrt(10*10 + 5*5) plus 10 long.
    struct Case {
        AcDbObjectId id;
        double endParam;
        double length;
    } cases[] = {{twoD, 3.0, 10.0 + 10.0 * kPi}, {threeD, 2.0, std::sqrt(125.0) + 10.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endParam);
        {
            AcDbEntityPointer polyline(c.id, AcDb::kForWrite);
            ASSERT_EQ(polyline->erase(), Acad::eOk);
        }
        // Opened as a curve, the base both kinds share, with erased objects allowed. The write
        // opening above has ended with its block, so this read is not refused.
        AcDbObjectPointer<AcDbCurve> erased(c.id, AcDb::kForRead, true);
        ASSERT_EQ(erased.openStatus(), Acad::eOk);
        double end = 0.0;
        ASSERT_EQ(erased->getEndParam(end), Acad::eOk);
        EXPECT_EQ(end, c.endParam);
        double length = 0.0;
        ASSERT_EQ(erased->getDistAtParam(end, length), Acad::eOk);
        EXPECT_NEAR(length, c.length, kTol);
        if (const auto* polyline = AcDb2dPolyline::cast(erased.object())) {
            EXPECT_EQ(polyline->numVerts(), 4);
        }
    }
}

} // namespace
