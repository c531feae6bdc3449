#include "QZTRDrawSpace.h"

#include "DrawingFixture.h"

#include "ap/AcApDocManager.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbViewport.h"
#include "db/MemoryFiler.h"
#include "ed/PlatformClasses.h"
#include "ed/acedUcs.h"
#include "ed/SystemVariables.h"
#include "gi/PrimitiveRecorder.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class DrawSpace : public DrawingFixture {
protected:
    static void SetUpTestSuite()
    {
        registerPlatformClasses();
        QZTRDrawSpace::rxInit();
        acrxBuildClassHierarchy();
    }

    // A 4000 × 2000 region at 1:50 in centimetres (5 model units per paper millimetre).
    static void shapeRegion(QZTRDrawSpace& space)
    {
        const AcGePoint2d corners[] = {{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}};
        for (unsigned int i = 0; i < 4; ++i)
            space.addVertexAt(i, corners[i]);
        space.setClosed(Adesk::kTrue);
        space.setScale(50);
        space.setUnit(10);
    }

    static AcDbObjectId append(AcDbDatabase& db, AcDbDatabase::RootObject root, AcDbEntity* entity)
    {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db.rootObjectId(root), AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
        entity->close();
        return id;
    }

    // The region in model space shown by a viewport whose clip outline starts at (20, 20).
    AcDbObjectId regionWithViewport()
    {
        auto* viewport = new AcDbViewport();
        viewport->setWidth(100);
        viewport->setHeight(100);
        viewport->setCenterPoint(AcGePoint3d(100, 100, 0));
        const AcDbObjectId viewportId = append(*db_, AcDbDatabase::kPaperSpace, viewport);
        auto* space = new QZTRDrawSpace();
        shapeRegion(*space);
        space->setViewport(viewportId);
        space->setViewportBase(AcGePoint3d(20, 20, 0));
        const AcDbObjectId id = append(*db_, AcDbDatabase::kModelSpace, space);
        AcDbObjectPointer<QZTRDrawSpace> opened(id, AcDb::kForWrite);
        opened->modifyViewport();
        return id;
    }
};

TEST_F(DrawSpace, MembersAreListedOnceInOrder)
{
    QZTRDrawSpace space;
    AcDbObjectId ids[2];
    for (AcDbObjectId& id : ids) {
        auto* other = new QZTRDrawSpace();
        db_->addAcDbObject(id, other);
        other->close();
    }
    space.addEntity(ids[0]);
    space.addEntity(ids[1]);
    space.addEntity(ids[0]);
    ASSERT_EQ(space.getEntities().length(), 2);
    EXPECT_EQ(space.getEntityAt(1), ids[1]);
    EXPECT_TRUE(space.getEntityAt(2).isNull());
    EXPECT_TRUE(space.getEntityAt(-1).isNull());
    space.removeEntity(ids[0]);
    space.removeEntity(ids[0]);
    ASSERT_EQ(space.getEntities().length(), 1);
    EXPECT_EQ(space.getEntityAt(0), ids[1]);
}

TEST_F(DrawSpace, RecordKeepsValidMembersAndReadsEveryVersion)
{
    QZTRDrawSpace written;
    shapeRegion(written);
    auto* member = new QZTRDrawSpace();
    AcDbObjectId memberId;
    db_->addAcDbObject(memberId, member);
    member->close();
    written.addEntity(memberId);
    written.addEntity(AcDbObjectId::kNull);
    written.setViewportBase(AcGePoint3d(7, 8, 0));
    written.setXAxis(AcGeVector3d(0, 1, 0));

    MemoryFiler filer(AcDb::kCopyFiler, db_.get());
    ASSERT_EQ(written.dwgOutFields(&filer), Acad::eOk);
    filer.rewind();
    QZTRDrawSpace read;
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(read.numVerts(), 4u);
    EXPECT_EQ(read.scale(), 50);
    EXPECT_EQ(read.unit(), 10);
    EXPECT_EQ(read.xAxis(), AcGeVector3d(0, 1, 0));
    EXPECT_EQ(read.viewportBase(), AcGePoint3d(7, 8, 0));
    ASSERT_EQ(read.getEntities().length(), 1);
    EXPECT_EQ(read.getEntityAt(0), memberId);

    // Version 1 had no viewport base, a unit of 0 would divide by zero, version 3 is unknown.
    for (Adesk::UInt16 version : {1, 3}) {
        MemoryFiler older(AcDb::kCopyFiler, db_.get());
        written.AcDbPolyline::dwgOutFields(&older);
        older.writeItem(version);
        for (int point = 0; point < 2; ++point)
            older.writeItem(AcGePoint3d::kOrigin);
        for (int axis = 0; axis < 3; ++axis)
            older.writeItem(AcGeVector3d::kXAxis);
        older.writeItem(Adesk::UInt16(0));
        older.writeItem(Adesk::UInt16(100));
        older.writeItem(AcDbSoftPointerId());
        older.writeItem(AcDbHardPointerId());
        older.writeItem(Adesk::UInt32(0));
        older.rewind();
        QZTRDrawSpace space;
        space.setViewportBase(AcGePoint3d(1, 2, 0));
        const Acad::ErrorStatus status = space.dwgInFields(&older);
        if (version == 3) {
            EXPECT_EQ(status, Acad::eMakeMeProxy);
            continue;
        }
        ASSERT_EQ(status, Acad::eOk);
        EXPECT_EQ(space.viewportBase(), AcGePoint3d(1, 2, 0));
        EXPECT_EQ(space.unit(), 1);
        EXPECT_EQ(space.scale(), 100);
    }
}

TEST_F(DrawSpace, BasePointIsTheLowestLeftVertexInItsOwnAxes)
{
    QZTRDrawSpace space;
    shapeRegion(space);
    space.calculateBasePoint();
    EXPECT_TRUE(space.basePoint().isEqualTo(AcGePoint3d(0, 0, 0)));
    // Turned a quarter: its own lower left is the world's lower right.
    space.setXAxis(AcGeVector3d(0, 1, 0));
    space.setYAxis(AcGeVector3d(-1, 0, 0));
    space.calculateBasePoint();
    EXPECT_TRUE(space.basePoint().isEqualTo(AcGePoint3d(4000, 0, 0)));
}

TEST_F(DrawSpace, ExtentsAreTakenInTheCurrentUserCoordinateSystem)
{
    QZTRDrawSpace space;
    AcGePoint3d lowerLeft(1, 1, 1);
    AcGePoint3d upperRight(1, 1, 1);
    space.getUCSExtents(lowerLeft, upperRight);
    EXPECT_EQ(lowerLeft, AcGePoint3d::kOrigin);
    EXPECT_EQ(upperRight, AcGePoint3d::kOrigin);

    shapeRegion(space);
    space.setElevation(100);
    space.getUCSExtents(lowerLeft, upperRight);
    EXPECT_EQ(lowerLeft, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(upperRight, AcGePoint3d(4000, 2000, 0));

    // A user coordinate system at (1000, 500) whose x axis runs along the world y axis.
    ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    AcGeMatrix3d ucs;
    ucs.setCoordSystem(AcGePoint3d(1000, 500, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
    ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
    space.getUCSExtents(lowerLeft, upperRight);
    acDocManager->closeAll();
    EXPECT_TRUE(lowerLeft.isEqualTo(AcGePoint3d(-500, -3000, 0))) << lowerLeft.x << ", " << lowerLeft.y;
    EXPECT_TRUE(upperRight.isEqualTo(AcGePoint3d(1500, 1000, 0))) << upperRight.x << ", " << upperRight.y;
}

TEST_F(DrawSpace, ViewportShowsTheRegionAtItsScale)
{
    const AcDbObjectId id = regionWithViewport();
    AcDbObjectPointer<QZTRDrawSpace> space(id, AcDb::kForRead);
    AcDbObjectPointer<AcDbViewport> viewport(space->viewport(), AcDb::kForRead);
    ASSERT_EQ(viewport.openStatus(), Acad::eOk);
    EXPECT_DOUBLE_EQ(viewport->customScale(), 0.2);
    EXPECT_NEAR(viewport->width(), 800.0, 1e-9);
    EXPECT_NEAR(viewport->height(), 400.0, 1e-9);
    EXPECT_TRUE(viewport->centerPoint().isEqualTo(AcGePoint3d(420, 220, 0)));
    EXPECT_TRUE(viewport->viewCenter().isEqualTo(AcGePoint2d(2000, 1000)));
    EXPECT_NEAR(viewport->twistAngle(), 0.0, 1e-12);
    EXPECT_TRUE(viewport->isNonRectClipOn());
    EXPECT_TRUE(viewport->isLocked());
    AcDbObjectPointer<AcDbPolyline> clip(viewport->nonRectClipEntityId(), AcDb::kForRead);
    ASSERT_EQ(clip.openStatus(), Acad::eOk);
    EXPECT_EQ(clip->numVerts(), 4u);
    EXPECT_TRUE(space->viewportBase().isEqualTo(AcGePoint3d(20, 20, 0)));
    EXPECT_TRUE(space->viewportAxis().isEqualTo(AcGeVector3d::kXAxis));
}

TEST_F(DrawSpace, StretchedClipOutlineReshapesTheRegion)
{
    const AcDbObjectId id = regionWithViewport();
    AcDbObjectId clipId;
    {
        AcDbObjectPointer<QZTRDrawSpace> space(id, AcDb::kForRead);
        AcDbObjectPointer<AcDbViewport> viewport(space->viewport(), AcDb::kForRead);
        clipId = viewport->nonRectClipEntityId();
    }
    auto stretch = [&](std::initializer_list<int> vertices, const AcGeVector2d& by) {
        AcDbObjectPointer<AcDbPolyline> clip(clipId, AcDb::kForWrite);
        for (int index : vertices) {
            AcGePoint2d point;
            clip->getPointAt(index, point);
            clip->setPointAt(index, point + by);
        }
        clip.close();
        AcDbObjectPointer<AcDbPolyline> changed(clipId, AcDb::kForRead);
        AcDbObjectPointer<QZTRDrawSpace> space(id, AcDb::kForWrite);
        // As the viewport reactor does after a stretch.
        space->getViewportChanges(changed.object());
        space->calculateViewportBasics(changed.object(), true);
        AcGePoint3d corner;
        space->getPointAt(2, corner);
        return corner;
    };
    runCommand(L"STRETCH");
    // The whole outline moved: the region stays.
    EXPECT_TRUE(stretch({0, 1, 2, 3}, AcGeVector2d(30, 0)).isEqualTo(AcGePoint3d(4000, 2000, 0)));
    // One side moved 20 paper millimetres: 100 model units at 1:50 in centimetres.
    EXPECT_TRUE(stretch({1, 2}, AcGeVector2d(20, 0)).isEqualTo(AcGePoint3d(4100, 2000, 0)));
}

TEST_F(DrawSpace, ClipOutlineWithFewerVerticesIsReadAsFarAsItGoes)
{
    QZTRDrawSpace space;
    shapeRegion(space);
    AcDbPolyline clip;
    const AcGePoint2d corners[] = {{0, 0}, {800, 0}, {800, 400}};
    for (unsigned int i = 0; i < 3; ++i)
        clip.addVertexAt(i, corners[i]);
    space.getViewportChanges(&clip, AcGePoint3d::kOrigin);
    ASSERT_EQ(space.numVerts(), 3u);
    AcGePoint3d corner;
    space.getPointAt(2, corner);
    EXPECT_TRUE(corner.isEqualTo(AcGePoint3d(4000, 2000, 0)));
    // Two vertices enclose nothing: the region stays.
    clip.removeVertexAt(2);
    space.getViewportChanges(&clip, AcGePoint3d::kOrigin);
    EXPECT_EQ(space.numVerts(), 3u);
}

TEST_F(DrawSpace, DrawsItsSymbolAndCaptionAtItsScale)
{
    QZTRDrawSpace space;
    shapeRegion(space);
    PrimitiveRecorder recorder;
    recorder.draw(&space);
    std::vector<std::wstring> texts;
    const RecordedPrimitive* square = nullptr;
    for (const RecordedPrimitive& primitive : recorder.primitives()) {
        if (primitive.kind == RecordedPrimitive::Kind::kText)
            texts.push_back(primitive.text);
        if (primitive.kind == RecordedPrimitive::Kind::kPolygon && square == nullptr)
            square = &primitive;
    }
    const std::vector<std::wstring> expected = {L"[cm]-1:50", L"kein Layout", L"X", L"Y"};
    EXPECT_EQ(texts, expected);
    ASSERT_NE(square, nullptr);
    ASSERT_EQ(square->points.size(), 4u);
    EXPECT_TRUE(square->points[0].isEqualTo(AcGePoint3d(1.25, 1.25, 0)));
    EXPECT_TRUE(square->points[2].isEqualTo(AcGePoint3d(-1.25, -1.25, 0)));
    EXPECT_EQ(recorder.primitives().back().kind, RecordedPrimitive::Kind::kPolyline);
}

// A reader without the class shows its outline: the proxy graphics hold the segments, the edge
// with a bulge as an arc, and nothing of the symbol and captions; any other save draws it as the
// screen shows it.
TEST_F(DrawSpace, KeepsItsOutlineSegmentBySegmentAsProxyGraphics)
{
    QZTRDrawSpace space;
    shapeRegion(space);
    space.setBulgeAt(1, 1.0);
    PrimitiveRecorder recorder;
    recorder.setRegenType(kAcGiSaveWorldDrawForProxy);
    space.saveAs(&recorder.worldDraw(), AcDb::kR13Save);
    const std::vector<RecordedPrimitive> proxy = recorder.takePrimitives();
    std::vector<RecordedPrimitive::Kind> kinds;
    for (const RecordedPrimitive& primitive : proxy)
        kinds.push_back(primitive.kind);
    const std::vector<RecordedPrimitive::Kind> expected = {
        RecordedPrimitive::Kind::kPolyline, RecordedPrimitive::Kind::kArc, RecordedPrimitive::Kind::kPolyline,
        RecordedPrimitive::Kind::kPolyline};
    ASSERT_EQ(kinds, expected);
    EXPECT_NEAR(proxy[1].radius, 1000.0, 1e-9);
    // The closing edge runs back to the first vertex.
    ASSERT_EQ(proxy[3].points.size(), 2u);
    EXPECT_TRUE(proxy[3].points[0].isEqualTo(AcGePoint3d(0, 2000, 0)));
    EXPECT_TRUE(proxy[3].points[1].isEqualTo(AcGePoint3d(0, 0, 0)));

    recorder.setRegenType(kAcGiStandardDisplay);
    space.saveAs(&recorder.worldDraw(), AcDb::kR13Save);
    std::size_t texts = 0;
    for (const RecordedPrimitive& primitive : recorder.primitives())
        texts += primitive.kind == RecordedPrimitive::Kind::kText;
    EXPECT_EQ(texts, 4u);
}

TEST_F(DrawSpace, IsNeitherCopiedNorExploded)
{
    auto* space = new QZTRDrawSpace();
    shapeRegion(*space);
    const AcDbObjectId id = append(*db_, AcDbDatabase::kModelSpace, space);
    AcDbObjectIdArray ids;
    ids.append(id);
    AcDbIdMapping idMap;
    ASSERT_EQ(db_->deepCloneObjects(ids, db_->rootObjectId(AcDbDatabase::kModelSpace), idMap), Acad::eOk);
    AcDbIdPair pair(id, AcDbObjectId::kNull, false);
    EXPECT_FALSE(idMap.compute(pair) && pair.isCloned());
    AcDbObjectPointer<QZTRDrawSpace> opened(id, AcDb::kForRead);
    AcDbVoidPtrArray pieces;
    EXPECT_EQ(opened->explode(pieces), Acad::eNotApplicable);
    EXPECT_TRUE(pieces.isEmpty());
}

} // namespace
