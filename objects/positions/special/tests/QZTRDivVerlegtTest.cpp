/*
 * Tests the placement, a polyline that shows one view of a shape and takes its vertices from that
 * shape. The fixture creates a chair with a link reactor and then a placement that is entered in
 * the reactor's list. From there the tests follow the placement through rebuilding, saving, older
 * records, copying, erasing, grips and proxy graphics. As with the shape, the command named by
 * runCommand decides how erase and transformBy behave, so it has to be set before the call under
 * test.
 */
#include "SpecialShapeFixture.h"

#include "DrawingLoadPass.h"
#include "GeometryHelpers.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbIdMapping.h"
#include "db/DrawingFileFiler.h"
#include "db/resbuf.h"
#include "gi/PrimitiveRecorder.h"

namespace {

class DivVerlegt : public SpecialShapeFixture {
protected:
    // A chair of height 200, top bar 300 and feet 150, with its link reactor.
    AcDbObjectId appendChair(int type = kSpecialChairVertical)
    {
        auto* shape = new QZTRDivHeraus();
        // The type can be any of the four, but the parameters stay at 200, 300 and 150. A helix
        // made here thus has a diameter of 200 and no base length.
        shape->setType(static_cast<Adesk::UInt8>(type));
        shape->setNumber(7);
        shape->setItem_a(200);
        shape->setItem_b(300);
        shape->setItem_c(150);
        const AcDbObjectId id = append(shape);
        // The shape is opened again because its reactor is added after it has joined the database.
        AcDbObjectPointer<QZTRDivHeraus> open(id, AcDb::kForWrite);
        open->addNewReactor();
        return id;
    }

    // The front view of the shape at (1000, 0), listed in the shape's reactor when it has one.
    static AcDbObjectId appendPlacement(AcDbObjectId shapeId, Adesk::UInt8 view = kViewFront)
    {
        auto* placement = new QZTRDivVerlegt();
        placement->setDivHeraus(shapeId);
        placement->setView(view);
        placement->setBasePoint(AcGePoint3d(1000, 0, 0));
        // Has to come after the shape, view and base point are set, as the vertices are derived
        // from them.
        placement->updateGeometry();
        const AcDbObjectId id = append(placement);
        AcDbObjectPointer<QZTRDivHerausReact> reactor(reactorOf(shapeId), AcDb::kForWrite);
        // A shape without a reactor gives an id that does not open, and the placement then simply
        // goes unlisted.
        if (reactor.openStatus() == Acad::eOk)
            reactor->addDivVerlegt(id);
        return id;
    }

    static AcDbObjectId reactorOf(AcDbObjectId shapeId)
    {
        AcDbObjectPointer<QZTRDivHeraus> shape(shapeId, AcDb::kForRead);
        return shape->getReactorId();
    }

    static AcDbObjectIdArray placementsOf(AcDbObjectId shapeId)
    {
        AcDbObjectPointer<QZTRDivHerausReact> reactor(reactorOf(shapeId), AcDb::kForRead);
        return reactor->getDivVerlegt();
    }

    static std::vector<AcGePoint3d> vertices(const QZTRDivVerlegt& placement)
    {
        std::vector<AcGePoint3d> points;
        // Reads the stored polyline vertices, so the tests compare what was built and not a fresh
        // calculation from the shape.
        for (unsigned int i = 0; i < placement.numVerts(); ++i) {
            AcGePoint3d point;
            placement.getPointAt(i, point);
            points.push_back(point);
        }
        return points;
    }
};

TEST_F(DivVerlegt, RebuildsItsVerticesFromTheViewOfItsShape)
{
    const AcDbObjectId placementId = appendPlacement(appendChair());
    AcDbObjectPointer<QZTRDivVerlegt> placement(placementId, AcDb::kForRead);
    // The front view of the chair runs from -150 to 150 and up to 200; the base point adds 1000 to
    // x, which gives 850 and 1150.
    EXPECT_EQ(vertices(*placement.object()),
              (std::vector<AcGePoint3d>{{850, 0, 0}, {850, 200, 0}, {1150, 200, 0}, {1150, 0, 0}}));
    EXPECT_EQ(placement->getNumber(), 7);
    // Index 1 is the second segment, the top bar, and the point lies on it. The next point lies
    // between the legs, away from the bar, and gives -1.
    EXPECT_EQ(placement->getElementIndexAtPoint(AcGePoint3d(1000, 200, 0)), 1);
    EXPECT_EQ(placement->getElementIndexAtPoint(AcGePoint3d(1000, 100, 0)), -1);
    EXPECT_EQ(placement->getElementTypeAtIndex(1), 0);
}

TEST_F(DivVerlegt, SurvivesSaveAndOpenByteForByte)
{
    const AcDbObjectId shapeId = appendChair();
    const AcDbObjectId marker = appendLine();
    const AcDbObjectId placementId = appendPlacement(shapeId);
    {
        AcDbObjectPointer<QZTRDivVerlegt> placement(placementId, AcDb::kForWrite);
        placement->setScale(50);
        placement->setUnit(10);
        placement->setRotation(0.5);
        placement->setPieces(4);
        placement->setTotal(8);
        placement->setGrid(150);
        // The umlaut checks that text beyond ASCII comes through the file intact.
        placement->setMemo(L"Stützkorb Nord");
        placement->setMark(marker);
        placement->setLayerMark(db_->layerZero());
        placement->setLayerDef(db_->layerZero());
    }
    const AcDbHandle handle = placementId.handle(), shape = shapeId.handle(), mark = marker.handle();
    reopenSameBytes();
    AcDbObjectPointer<QZTRDivVerlegt> read(idOf(handle), AcDb::kForRead);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    EXPECT_EQ(read->basePoint(), AcGePoint3d(1000, 0, 0));
    EXPECT_EQ(read->view(), kViewFront);
    EXPECT_EQ(read->scale(), 50);
    EXPECT_EQ(read->unit(), 10);
    EXPECT_EQ(read->rotation(), 0.5);
    EXPECT_EQ(read->pieces(), 4u);
    EXPECT_EQ(read->total(), 8u);
    EXPECT_EQ(read->grid(), 150);
    ACHAR* memo = read->memo();
    EXPECT_STREQ(memo, L"Stützkorb Nord");
    // memo() hands out a string that the caller has to free.
    acutDelString(memo);
    EXPECT_EQ(read->divHeraus(), idOf(shape));
    EXPECT_EQ(read->mark(), idOf(mark));
    EXPECT_EQ(read->layerDef(), db_->layerZero());
    EXPECT_EQ(read->numVerts(), 4u);
}

// A record as each older version filed it: no layers in 1, no rotation and drawing space before 3.
std::vector<Adesk::UInt8> olderRecord(AcDbDatabase* db, const QZTRDivVerlegt& placement, Adesk::UInt16 version)
{
    DrawingFileFiler filer(db);
    // Files the polyline part with its vertices and leaves out the placement's own fields, which
    // follow by hand in the order of the given version.
    placement.AcDbPolyline::dwgOutFields(&filer);
    filer.writeItem(version);
    filer.writeItem(placement.basePoint());
    filer.writeItem(placement.view());
    filer.writeItem(placement.scale());
    filer.writeItem(placement.unit());
    if (version >= 3) {
        filer.writeItem(placement.rotation());
        filer.writeItem(AcDbSoftPointerId(placement.drawSpace()));
    }
    // The axes are filed apart from the rotation. The reader therefore has both to deal with when
    // it turns an older plan view.
    filer.writeItem(placement.xAxis());
    filer.writeItem(placement.yAxis());
    filer.writeItem(placement.pieces());
    filer.writeItem(placement.total());
    filer.writeItem(placement.grid());
    filer.writeItem(L"");
    filer.writeItem(AcDbHardPointerId(placement.divHeraus()));
    filer.writeItem(AcDbSoftPointerId(placement.mark()));
    if (version >= 2) {
        filer.writeItem(AcDbHardPointerId(placement.layerMark()));
        filer.writeItem(AcDbHardPointerId(placement.layerDef()));
    }
    return filer.takeBytes();
}

TEST_F(DivVerlegt, OlderPlanViewsOfChairsComeUpTurnedAQuarter)
{
    struct Case {
        const char* what;
        int type;
        Adesk::UInt8 view;
        Adesk::UInt16 version;
        bool turned;
    };
    // A turn needs three things at once: a chair, the plan view and a version below 4. Each of the
    // last four cases fails one of these conditions or more and must come up unchanged.
    const Case cases[] = {
        {"chair plan, version 3", kSpecialChairVertical, kViewPlan, 3, true},
        {"inclined chair plan, version 1", kSpecialChairInclined, kViewPlan, 1, true},
        {"chair plan, version 4", kSpecialChairVertical, kViewPlan, 4, false},
        {"chair front, version 3", kSpecialChairVertical, kViewFront, 3, false},
        {"angle loop plan, version 3", kSpecialAngleLoop, kViewPlan, 3, false},
        {"helix plan, version 2", kSpecialHelix, kViewPlan, 2, false},
    };
    for (const Case& test : cases) {
        const AcDbObjectId shapeId = appendChair(test.type);
        QZTRDivVerlegt source;
        source.setDivHeraus(shapeId);
        source.setView(test.view);
        source.setBasePoint(AcGePoint3d(1000, 0, 0));
        source.setRotation(0.25);
        source.updateGeometry();
        const std::vector<Adesk::UInt8> bytes = olderRecord(db_.get(), source, test.version);
        DrawingFileFiler filer(db_.get());
        filer.startReading(bytes.data(), bytes.size());
        QZTRDivVerlegt read;
        ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk) << test.what;
        // The quarter turn shows in the axes and the vertices but not in this value: 0.25 stays
        // 0.25, and a version without the field gives 0.
        EXPECT_EQ(read.rotation(), test.version >= 3 ? 0.25 : 0.0) << test.what;
        const AcGeVector3d expectedX = test.turned ? AcGeVector3d::kYAxis : AcGeVector3d::kXAxis;
        EXPECT_TRUE(read.xAxis().isEqualTo(expectedX)) << test.what;
        EXPECT_TRUE(read.yAxis().isEqualTo(test.turned ? -AcGeVector3d::kXAxis : AcGeVector3d::kYAxis)) << test.what;
        AcGePoint3d first, expected;
        read.getPointAt(0, first);
        source.getPointAt(0, expected);
        // The vertices turn about the base point, not the origin: one at (-150, 150) from it goes
        // to (-150, -150).
        if (test.turned)
            expected.rotateBy(kKobarPi / 2, AcGeVector3d::kZAxis, source.basePoint());
        EXPECT_TRUE(first.isEqualTo(expected)) << test.what;
    }

    DrawingFileFiler newer(db_.get());
    QZTRDivVerlegt().AcDbPolyline::dwgOutFields(&newer);
    // One above the highest version in the cases. The reader has to hand the record to the host as
    // a proxy instead of guessing its layout.
    newer.writeItem(static_cast<Adesk::UInt16>(5));
    const std::vector<Adesk::UInt8> bytes = newer.takeBytes();
    DrawingFileFiler reader(db_.get());
    reader.startReading(bytes.data(), bytes.size());
    QZTRDivVerlegt read;
    EXPECT_EQ(read.dwgInFields(&reader), Acad::eMakeMeProxy);
}

TEST_F(DivVerlegt, ACopyHasNoMarkerAndJoinsAndLeavesTheShapeReactor)
{
    const AcDbObjectId shapeId = appendChair();
    const AcDbObjectId placementId = appendPlacement(shapeId);
    const AcDbObjectId marker = appendLine();
    {
        AcDbObjectPointer<QZTRDivVerlegt> placement(placementId, AcDb::kForWrite);
        placement->setMark(marker);
    }
    runCommand(L"COPY");
    AcDbIdMapping map;
    ASSERT_EQ(db_->deepCloneObjects(AcDbObjectIdArray{placementId}, db_->currentSpaceId(), map), Acad::eOk);
    // The pair is filled in by compute: the key goes in, and the id of the clone comes back as its
    // value.
    AcDbIdPair pair(placementId, AcDbObjectId::kNull, false);
    ASSERT_TRUE(map.compute(pair) && pair.isCloned());
    const AcDbObjectId copyId = pair.value();
    {
        AcDbObjectPointer<QZTRDivVerlegt> copy(copyId, AcDb::kForRead);
        // The marker belongs to the original. If the copy kept the id, erasing the copy would take
        // away the marker of the other placement.
        EXPECT_TRUE(copy->mark().isNull());
    }
    // Nothing in the test enters the copy, so cloning itself has to add it to the list of the
    // shape.
    EXPECT_EQ(placementsOf(shapeId), (AcDbObjectIdArray{placementId, copyId}));

    runCommand(L"ERASE");
    {
        AcDbObjectPointer<QZTRDivVerlegt> copy(copyId, AcDb::kForWrite);
        ASSERT_EQ(copy->erase(), Acad::eOk);
    }
    EXPECT_EQ(placementsOf(shapeId), AcDbObjectIdArray{placementId});

    // Its own marker goes with the placement; BLOCKERASE erases neither.
    AcDbObjectPointer<QZTRDivVerlegt> placement(placementId, AcDb::kForWrite);
    runCommand(L"BLOCKERASE");
    // The refusal leaves the placement open and intact, so the same pointer can be erased under
    // the next command.
    EXPECT_EQ(placement->erase(), Acad::eNotApplicable);
    runCommand(L"ERASE");
    ASSERT_EQ(placement->erase(), Acad::eOk);
    // The last argument also opens erased objects; without it the open would fail and there would
    // be nothing to ask.
    AcDbObjectPointer<AcDbLine> line(marker, AcDb::kForRead, true);
    EXPECT_TRUE(line->isErased());
    EXPECT_TRUE(placementsOf(shapeId).isEmpty());
}

TEST_F(DivVerlegt, MovesByItsGripAndStretchButNotByAGripTransform)
{
    const AcDbObjectId placementId = appendPlacement(appendChair());
    AcDbObjectPointer<QZTRDivVerlegt> placement(placementId, AcDb::kForWrite);
    AcGePoint3dArray grips;
    AcDbIntArray modes, geomIds;
    placement->getGripPoints(grips, modes, geomIds);
    EXPECT_EQ(grips, AcGePoint3dArray{AcGePoint3d(1000, 0, 0)});
    ASSERT_EQ(placement->moveGripPointsAt(AcDbIntArray{0}, AcGeVector3d(0, 100, 0)), Acad::eOk);
    EXPECT_EQ(placement->basePoint(), AcGePoint3d(1000, 100, 0));
    // The vertices have to move with the base point: the first one was at (850, 0) and goes up by
    // 100 as well.
    EXPECT_EQ(vertices(*placement.object()).front(), AcGePoint3d(850, 100, 0));
    ASSERT_EQ(placement->moveStretchPointsAt(AcDbIntArray{0}, AcGeVector3d(10, 0, 0)), Acad::eOk);
    EXPECT_EQ(placement->basePoint(), AcGePoint3d(1010, 100, 0));

    runCommand(L"GRIP_ROTATE");
    EXPECT_FALSE(placement->isMoveAllowed());
    // The call reports eOk but must not move anything, as the base point below shows.
    ASSERT_EQ(placement->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 5, 0))), Acad::eOk);
    EXPECT_EQ(placement->basePoint(), AcGePoint3d(1010, 100, 0));
    runCommand(L"PASTECLIP");
    ASSERT_EQ(
        placement->transformBy(AcGeMatrix3d::rotation(kKobarPi / 2, AcGeVector3d::kZAxis, AcGePoint3d(1010, 100, 0))),
        Acad::eOk);
    EXPECT_TRUE(placement->xAxis().isEqualTo(AcGeVector3d::kYAxis));
    EXPECT_NEAR(placement->rotation(), kKobarPi / 2, 1e-9);
    // The turn is about the base point, which therefore stays. The first vertex lies 150 to its
    // left, at (860, 100), and a quarter turn puts it 150 below, at (1010, -50).
    EXPECT_EQ(vertices(*placement.object()).front(), AcGePoint3d(1010, -50, 0));

    EXPECT_EQ(QZTRDivVerlegt::getStretchMode(AcDbIntArray{0, 1}), 3);
    EXPECT_EQ(QZTRDivVerlegt::getStretchMode(AcDbIntArray{1}), 2);
    EXPECT_EQ(QZTRDivVerlegt::getStretchMode(AcDbIntArray{}), 2);
}

TEST_F(DivVerlegt, ProxyGraphicsDrawEachSegmentByItself)
{
    auto* loop = new QZTRDivHeraus();
    loop->setType(kSpecialAngleLoop);
    loop->setItem_a(200);
    loop->setItem_b(100);
    loop->setItem_c(400);
    // A value other than 0 gives the loop its round end, so the plan view holds an arc between two
    // straight sides.
    loop->setItem_d(1);
    const AcDbObjectId placementId = appendPlacement(append(loop), kViewPlan);
    AcDbObjectPointer<QZTRDivVerlegt> placement(placementId, AcDb::kForWrite);
    PrimitiveRecorder recorder;
    // Has to be set before the drawing call, since the placement draws into this recorder for
    // proxy graphics.
    recorder.setRegenType(kAcGiSaveWorldDrawForProxy);
    placement->saveAs(&recorder.worldDraw(), AcDb::kR13Save);
    const std::vector<RecordedPrimitive> primitives = recorder.takePrimitives();
    // Four vertices make three open segments, drawn as line, arc and line. The arc has half the
    // width of 100 as its radius.
    ASSERT_EQ(primitives.size(), 3u);
    EXPECT_EQ(primitives[0].kind, RecordedPrimitive::Kind::kPolyline);
    EXPECT_EQ(primitives[1].kind, RecordedPrimitive::Kind::kArc);
    EXPECT_NEAR(primitives[1].radius, 50.0, 1e-9);
    EXPECT_EQ(primitives[2].points.size(), 2u);
}

TEST_F(DivVerlegt, ReadFromAFileItDropsTheReactorOfEarlierVersions)
{
    const AcDbObjectId placementId = appendPlacement(appendChair());
    {
        AcDbObjectPointer<QZTRDivVerlegt> placement(placementId, AcDb::kForWrite);
        ASSERT_EQ(placement->createExtensionDictionary(), Acad::eOk);
        AcDbObjectPointer<AcDbDictionary> dictionary(placement->extensionDictionary(), AcDb::kForWrite);
        auto* old = new QZTRDivVerlegtReact();
        AcDbObjectId oldId;
        ASSERT_EQ(dictionary->setAt(L"QZTRDivVerlegtReact", old, oldId), Acad::eOk);
        // setAt passes the object to the dictionary but leaves it open, so it has to be closed
        // here and must not be deleted.
        old->close();
        // The old reactor is tied to the placement in two ways, by the dictionary entry and by the
        // reactor list. Both have to be gone at the end.
        placement->addPersistentReactor(oldId);
    }
    const AcDbHandle handle = placementId.handle();
    reopen();
    // As the module does when the host tells it the drawing is loaded.
    runDrawingLoadWork(db_.get());
    AcDbObjectPointer<QZTRDivVerlegt> placement(idOf(handle), AcDb::kForRead);
    AcDbObjectPointer<AcDbDictionary> dictionary(placement->extensionDictionary(), AcDb::kForRead);
    ASSERT_EQ(dictionary.openStatus(), Acad::eOk);
    // The dictionary itself stays and opens; just the entry is removed from it.
    EXPECT_FALSE(dictionary->has(L"QZTRDivVerlegtReact"));
    EXPECT_TRUE(placement->reactors()->isEmpty());
}

} // namespace
