/*
 * Tests the label that belongs to one segment of a bar shape: its filing, the values it reads from
 * the shape, the lengths of variable bars, its place and grips, and its answers to erasing,
 * moving, drawing and cloning. Most tests append a shape, fetch a label by segment index with
 * labelAt and change it through editLabel. The label refers to its shape by id and asks it for the
 * geometry, so several tests erase the shape to see what is left. Erasing, moving, drawing and
 * cloning depend on the running command, which is set before the call.
 */
#include "ShapeDrawingFixture.h"

#include "SegmentLengthTypes.h"

#include "db/AcDbIdMapping.h"
#include "db/DrawingFileFiler.h"
#include "db/MemoryFiler.h"
#include "ed/CommandRunner.h"
#include "ge/AcGeMatrix3d.h"
#include "gi/PrimitiveRecorder.h"

#include <cmath>

namespace {

// An L-bar of 1000 and 500 mm: bar segments 2 and 3 of six.
const std::vector<BarVertex> kLBar = {{0, 0}, {1000, 0}, {1000, 500}};

using PosLaenge = ShapeDrawingTest;

TEST_F(PosLaenge, NewLabelHasItsDefaults)
{
    const QZTRPosLaenge label;
    EXPECT_EQ(label.lenType(), kLenTypeFixed);
    EXPECT_EQ(label.index(), 0);
    EXPECT_EQ(label.startLength(), 0.0);
    // With onOrigin at 1 the label stands at the place its segment gives. A grip move sets it to
    // 0, and then the chosen point counts.
    EXPECT_EQ(label.onOrigin(), 1);
    EXPECT_EQ(label.isBundle(), 0);
    EXPECT_TRUE(label.posHeraus().isNull());
    EXPECT_TRUE(label.styleLaenge().isNull());
}

TEST_F(PosLaenge, SurvivesSaveAndOpen)
{
    const AcDbObjectId shapeId = appendShape(kLBar);
    const AcDbObjectId labelId = labelAt(shapeId, 3);
    editLabel(labelId, [](QZTRPosLaenge& label) {
        label.setLenType(4);
        label.setTextSide(1);
        // Lengths with a fraction show that they are filed as real numbers and not as whole
        // millimetres.
        label.setStartLength(1000.5);
        label.setEndLength(1400.25);
        label.setBasePoint(AcGePoint3d(1000, 120, 0));
        label.setOnOrigin(0);
        label.setIsBundle(1);
        label.setBundle(25);
    });
    // Handles outlast the reopening of the drawing; the object ids do not.
    const AcDbHandle handle = labelId.handle(), shapeHandle = shapeId.handle();
    reopen();
    AcDbObjectId readId;
    ASSERT_EQ(db_->getAcDbObjectId(readId, false, handle), Acad::eOk);
    AcDbObjectPointer<QZTRPosLaenge> read(readId, AcDb::kForRead);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    EXPECT_EQ(read->lenType(), 4);
    EXPECT_EQ(read->textSide(), 1);
    EXPECT_EQ(read->index(), 3);
    EXPECT_EQ(read->startLength(), 1000.5);
    EXPECT_EQ(read->endLength(), 1400.25);
    EXPECT_EQ(read->basePoint(), AcGePoint3d(1000, 120, 0));
    EXPECT_EQ(read->onOrigin(), 0);
    EXPECT_EQ(read->isBundle(), 1);
    EXPECT_EQ(read->bundle(), 25);
    EXPECT_EQ(read->posHeraus().handle(), shapeHandle);
    // The length still comes from segment 3 of the shape, not from the stored 1000.5 and 1400.25.
    // It also shows that the link to the shape works after reopening.
    EXPECT_EQ(read->getLength(), 500);
}

// Version 1 ends after the text side, version 2 after onOrigin; what a record lacks keeps its value.
TEST_F(PosLaenge, ReadsEveryVersionOfItsRecord)
{
    for (Adesk::UInt16 version = 1; version <= 4; ++version) {
        QZTRPosLaenge source;
        DrawingFileFiler filer(db_.get());
        // Files the entity part alone; the label's own part follows by hand, in the order in which
        // dwgInFields reads it.
        source.AcDbEntity::dwgOutFields(&filer);
        filer.writeItem(version);
        filer.writeItem(Adesk::UInt16(7));
        filer.writeItem(AcGePoint3d(1, 2, 0));
        filer.writeItem(AcDbHardPointerId());
        filer.writeItem(AcDbHardPointerId());
        filer.writeItem(50.0);
        filer.writeItem(60.0);
        filer.writeItem(Adesk::Int16(2));
        filer.writeItem(Adesk::Int16(1));
        if (version >= 2)
            filer.writeItem(Adesk::UInt16(0));
        if (version >= 3) {
            filer.writeItem(Adesk::UInt8(1));
            filer.writeItem(Adesk::UInt16(30));
        }
        std::vector<Adesk::UInt8> bytes = filer.takeBytes();
        DrawingFileFiler reader(db_.get());
        reader.startReading(bytes.data(), bytes.size());
        QZTRPosLaenge read;
        // 99 stands for a value that was there before reading. Versions 1 and 2 have no bundle
        // field and must leave it alone, while version 3 replaces it with 30.
        read.setBundle(99);
        // Version 4 carries the same fields as version 3 here, so it is the number alone that
        // makes the reader refuse. The fields are not compared in that case.
        if (version == 4) {
            EXPECT_EQ(read.dwgInFields(&reader), Acad::eMakeMeProxy);
            continue;
        }
        ASSERT_EQ(read.dwgInFields(&reader), Acad::eOk) << version;
        EXPECT_EQ(read.lenType(), 7) << version;
        EXPECT_EQ(read.basePoint(), AcGePoint3d(1, 2, 0)) << version;
        EXPECT_EQ(read.startLength(), 50.0) << version;
        EXPECT_EQ(read.index(), 2) << version;
        EXPECT_EQ(read.textSide(), 1) << version;
        EXPECT_EQ(read.onOrigin(), version >= 2 ? 0 : 1) << version;
        EXPECT_EQ(read.bundle(), version >= 3 ? 30 : 99) << version;
    }
}

TEST_F(PosLaenge, TakesItsValuesFromTheShape)
{
    // A half circle of radius 500 and a straight leg.
    const AcDbObjectId shapeId = appendShape({{0, 0, 1.0}, {1000, 0}, {1000, 700}});
    AcDbObjectPointer<QZTRPosLaenge> arc(labelAt(shapeId, 2), AcDb::kForRead);
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 means π. The chord of 1000 is
    // then the diameter, and the length is π * 500 = 1570.8, cut to 1570 and not rounded.
    EXPECT_EQ(arc->getLength(), 1570);
    EXPECT_EQ(arc->getRadius(), 500);
    EXPECT_NEAR(arc->getAngle(), 4.0 * std::atan(1.0), 1e-12);
    EXPECT_EQ(arc->getBulge(), 1.0);
    EXPECT_EQ(arc->getDeltaString(), L"A");
    EXPECT_EQ(arc->getPieces(), 0);
    // Closed here so that this label is not held open while its shape is erased further down.
    arc.close();

    const AcDbObjectId legId = labelAt(shapeId, 3);
    editLabel(legId, [](QZTRPosLaenge& label) {
        EXPECT_EQ(label.getLength(), 700);
        EXPECT_EQ(label.getRadius(), 0);
        // A circle entry has its own length.
        label.setLenType(kLenTypeCircleOverlap);
        // The fraction is cut off as well: 123.9 gives 123. The straight leg of 700 no longer
        // plays a part.
        label.setStartLength(123.9);
        EXPECT_EQ(label.getLength(), 123);
    });

    // Without its shape a label knows nothing.
    editLabel(legId, [](QZTRPosLaenge& label) { label.setLenType(kLenTypeFixed); });
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
        ASSERT_EQ(shape->erase(), Acad::eOk);
    }
    AcDbObjectPointer<QZTRPosLaenge> orphan(legId, AcDb::kForRead);
    // An erased shape is no error for the label: lengths become 0 and the text becomes empty.
    EXPECT_EQ(orphan->getLength(), 0);
    EXPECT_EQ(orphan->getLengthForGrid(), 0);
    EXPECT_EQ(orphan->getDeltaString(), L"");
}

TEST_F(PosLaenge, VariableBarsAndBundles)
{
    // This label is in no drawing and has no shape. The values below come from its two lengths and
    // the bundle size alone.
    QZTRPosLaenge label;
    label.setLenType(1);
    label.setStartLength(1000);
    label.setEndLength(1040);
    label.setBundle(25);
    EXPECT_TRUE(label.isDelta());
    // Five bars from 1000 to 1040 differ by 40 / 4 = 10. A bundle may spread over 25, so 1000,
    // 1010 and 1020 go together, while 1030 would be 30 away and starts the second bundle.
    EXPECT_EQ(label.getBundleArray(5), (AcArray<int>{3, 2}));
    EXPECT_TRUE(label.getBundleArray(0).isEmpty());
    // A bundle counts with its shortest bar, 1000 and 1030. The average weighs them by the number
    // of bars: 5060 / 5 = 1012.
    EXPECT_EQ(label.getBundleLengths({3, 2}), (AcGeDoubleArray{1000, 1030}));
    EXPECT_DOUBLE_EQ(label.getBundleAverage({3, 2}), (3 * 1000 + 2 * 1030) / 5.0);
    EXPECT_EQ(label.getSingleLengths(5), (AcGeDoubleArray{1000, 1010, 1020, 1030, 1040}));

    label.setStartLength(1040);
    label.setEndLength(1000);
    // With the lengths falling, the bundles are still formed from the shortest bar upwards: 1000
    // to 1020 make three, 1030 and 1040 make two. The result is listed in bar order, so the two
    // longer bars come first.
    EXPECT_EQ(label.getBundleArray(5), (AcArray<int>{2, 3}));
    EXPECT_EQ(label.getBundleLengths({2, 3}), (AcGeDoubleArray{1030, 1000}));
    // Without bundles the average is the middle of the two end lengths, (1040 + 1000) / 2.
    EXPECT_DOUBLE_EQ(label.getBundleAverage({}), 1020.0);

    for (int type : {0, 7, 8}) {
        label.setLenType(static_cast<Adesk::UInt16>(type));
        EXPECT_FALSE(label.isDelta()) << type;
    }
}

TEST_F(PosLaenge, RoomOfTheStartAndEndBarsForSpacing)
{
    // A quarter arc of radius 500 after a straight leg of 1000.
    const double quarter = std::tan(std::atan(1.0) / 2.0);
    const AcDbObjectId shapeId = appendShape({{0, -1000}, {0, 0, quarter}, {500, 500}});
    // The room is the straight distance that the bar takes up, in whole millimetres; the angle is
    // the arc's angle in radians, 0 for a straight segment.
    struct Case {
        int position;
        int lenType;
        double length;
        int room;
        double angle;
    };
    // The room of an arc is its chord, 2 * radius * sin(angle / 2). With the radius kept, 1000 /
    // 500 = 2 radians gives 1000 * sin(1) = 841. With the angle kept, the radius becomes 636.6 and
    // the chord 900. At 4000 / 500 = 8 radians the chord formula no longer fits, so the diameter
    // of 1000 counts.
    const Case cases[] = {
        {2, 0, 0, 1000, 0.0},
        // A straight variable segment takes its length.
        {2, 1, 1005.7, 1005, 0.0},
        // The radius stays: 1000 mm of arc turn 2 radians.
        {3, 1, 1000, 841, 2.0},
        // More than half a circle takes the diameter.
        {3, 2, 4000, 1000, 8.0},
        // The angle stays: the radius grows to 1000 / (π/2).
        {3, 5, 1000, 900, 2.0 * std::atan(1.0)},
    };
    for (const Case& c : cases) {
        // The cases share the labels of one shape, so each sets the type and both lengths anew and
        // nothing is left over from the case before.
        editLabel(labelAt(shapeId, c.position), [&](QZTRPosLaenge& label) {
            label.setLenType(static_cast<Adesk::UInt16>(c.lenType));
            label.setStartLength(c.length);
            label.setEndLength(c.length);
            // No case expects -1, so an angle that is not filled in is noticed. It is checked
            // before the second call writes to it again.
            double angle = -1.0;
            EXPECT_EQ(label.getStartLengthForGrid(angle), c.room) << c.lenType << " " << c.length;
            EXPECT_NEAR(angle, c.angle, 1e-9) << c.lenType;
            EXPECT_EQ(label.getEndLengthForGrid(angle), c.room) << c.lenType;
        });
    }
}

TEST_F(PosLaenge, StandsAtItsSegmentsPlace)
{
    const AcDbObjectId shapeId = appendShape(kLBar);
    // Without a user's choice a label stands at the middle of its segment.
    EXPECT_EQ(basePointOf(labelAt(shapeId, 2)), AcGePoint3d(500, 0, 0));
    EXPECT_EQ(basePointOf(labelAt(shapeId, 3)), AcGePoint3d(1000, 250, 0));

    // Put elsewhere by the user, the text stays there, on the segment.
    const AcDbObjectId labelId = labelAt(shapeId, 2);
    editLabel(labelId, [](QZTRPosLaenge& label) {
        // Without this, calculatePosition would put the label back to the middle at 500. With it
        // the point is projected onto the segment: x stays 300 and y drops from 40 to 0.
        label.setOnOrigin(0);
        label.setBasePoint(AcGePoint3d(300, 40, 0));
        label.calculatePosition();
    });
    EXPECT_EQ(basePointOf(labelId), AcGePoint3d(300, 0, 0));
}

TEST_F(PosLaenge, CircleBarEntriesStandAtTheirOwnPlaces)
{
    // Two half circles about the origin, radius 500, without overlap: vertex 3 at the bottom.
    auto* shape = new QZTRPosHeraus();
    // Vertices 0 to 2 and 4 to 6 lie together at the top, so the hook segments have no length. The
    // bulges at 2 and 3 make segment 2 the way down to the bottom and segment 3 the way back up.
    for (unsigned int i = 0; i < 7; ++i)
        shape->addVertexAt(i, AcGePoint2d(0, i == 3 ? -500 : 500), i == 2 || i == 3 ? 1.0 : 0.0);
    shape->setPosType(kPosTypeCircleBar);
    AcDbObjectId shapeId;
    ASSERT_TRUE(appendToModelSpace(shapeId, shape, false));
    // The shape was left open by appendToModelSpace, so its labels can be created through the same
    // pointer before close().
    ASSERT_EQ(shape->createPosLaengen(), Acad::eOk);
    shape->close();
    editLabel(labelAt(shapeId, 2), [](QZTRPosLaenge& label) {
        label.setLenType(kLenTypeCircleOverlap);
        label.calculatePosition();
        // The overlap entry stands where the circle begins and ends, at the top, and not at the
        // middle of the half circle.
        EXPECT_TRUE(label.basePoint().isEqualTo(AcGePoint3d(0, 500, 0))) << label.basePoint().y;
    });
    editLabel(labelAt(shapeId, 3), [](QZTRPosLaenge& label) {
        label.setLenType(kLenTypeCircleEntry);
        label.calculatePosition();
        EXPECT_EQ(label.basePoint(), AcGePoint3d(0, -500, 0));
    });

    // On a shape that is no circle bar the overlap keeps its point.
    const AcDbObjectId barId = appendShape({{0, 0}, {1000, 0}});
    editLabel(labelAt(barId, 2), [](QZTRPosLaenge& label) {
        label.setLenType(kLenTypeCircleOverlap);
        label.setBasePoint(AcGePoint3d(7, 7, 0));
        label.calculatePosition();
        EXPECT_EQ(label.basePoint(), AcGePoint3d(7, 7, 0));
    });
}

TEST_F(PosLaenge, BaseGripSlidesAlongTheSegmentOnly)
{
    const AcDbObjectId shapeId = appendShape(kLBar);
    editLabel(labelAt(shapeId, 2), [](QZTRPosLaenge& label) {
        AcGePoint3dArray grips;
        AcDbIntArray modes, ids;
        ASSERT_EQ(label.getGripPoints(grips, modes, ids), Acad::eOk);
        // Grip 0 is the base point on the segment, grip 1 belongs to the text.
        ASSERT_EQ(grips.length(), 2);
        EXPECT_EQ(grips[0], AcGePoint3d(500, 0, 0));
        AcDbIntArray base;
        base.append(0);
        // The move is projected onto the segment: 500 + 200 gives 700, and the 80 across it are
        // lost. The move also sets onOrigin to 0, so the new place is kept.
        ASSERT_EQ(label.moveGripPointsAt(base, AcGeVector3d(200, 80, 0)), Acad::eOk);
        EXPECT_EQ(label.basePoint(), AcGePoint3d(700, 0, 0));
        EXPECT_EQ(label.onOrigin(), 0);
        // From 700 the grip would reach 2700; it stops at the segment's end at 1000.
        label.moveGripPointsAt(base, AcGeVector3d(2000, 0, 0));
        EXPECT_EQ(label.basePoint(), AcGePoint3d(1000, 0, 0));
    });

    // Beside an arc there is no text grip; without its shape a label keeps its base grip alone.
    const AcDbObjectId arcId = appendShape({{0, 0, 1.0}, {1000, 0}});
    const AcDbObjectId arcLabel = labelAt(arcId, 2);
    auto gripCount = [](AcDbObjectId labelId) {
        AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForRead);
        AcGePoint3dArray grips;
        AcDbIntArray modes, ids;
        label->getGripPoints(grips, modes, ids);
        return grips.length();
    };
    EXPECT_EQ(gripCount(arcLabel), 1);
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
        shape->erase();
    }
    // Erasing the shape directly leaves its labels in place, and labelAt still finds them.
    const AcDbObjectId orphan = labelAt(shapeId, 3);
    EXPECT_EQ(gripCount(orphan), 1);
    editLabel(orphan, [](QZTRPosLaenge& label) {
        // With no segment to slide along, the move changes nothing, and onOrigin keeps its 1.
        const AcGePoint3d before = label.basePoint();
        label.moveGripPointsAt(AcDbIntArray{0}, AcGeVector3d(0, 100, 0));
        EXPECT_EQ(label.basePoint(), before);
        EXPECT_EQ(label.onOrigin(), 1);
    });
}

TEST_F(PosLaenge, ErasingALabelMeansItsPosition)
{
    // What erasing the label returns under a command, and which of the two objects is gone
    // afterwards.
    struct Case {
        const wchar_t* command;
        Acad::ErrorStatus status;
        bool labelErased;
        bool shapeErased;
    };
    const Case cases[] = {
        {L"ERASE", Acad::eOk, true, true},
        {L"SEGMREMOVE", Acad::eOk, true, false},
        {L"U", Acad::eOk, true, false},
        {L"BLOCKERASE", Acad::eNotApplicable, false, false},
    };
    for (const Case& c : cases) {
        // Each case takes a new shape, since the case before may have erased its own.
        const AcDbObjectId shapeId = appendShape(kLBar);
        const AcDbObjectId labelId = labelAt(shapeId, 2);
        runCommand(c.command);
        editLabel(labelId, [&](QZTRPosLaenge& label) { EXPECT_EQ(label.erase(), c.status) << c.command; });
        EXPECT_EQ(isErased(labelId), c.labelErased) << c.command;
        EXPECT_EQ(isErased(shapeId), c.shapeErased) << c.command;
        // Where the shape was not erased there is nothing to bring back with the label.
        if (!c.shapeErased)
            continue;
        // Bringing the label back brings its position back.
        AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForWrite, true);
        EXPECT_EQ(label->erase(false), Acad::eOk);
        label.close();
        EXPECT_FALSE(isErased(shapeId));
    }

    // When the command erases the shape as well, the label leaves the shape to it.
    const AcDbObjectId shapeId = appendShape(kLBar);
    const AcDbObjectId labelId = labelAt(shapeId, 3);
    CommandRunner& runner = CommandRunner::instance();
    runner.addHostCommand(L"ERASEBOTH", 0, [&] {
        // Both objects are in the selection, so the label sees that the shape is part of the
        // command. The command here does not erase the shape itself, which is why the shape must
        // still exist at the end.
        runner.setCurrentSelection(AcDbObjectIdArray{shapeId, labelId});
        editLabel(labelId, [](QZTRPosLaenge& label) { EXPECT_EQ(label.erase(), Acad::eOk); });
    });
    ASSERT_TRUE(runner.runTyped(L"ERASEBOTH"));
    // The runner outlives this test, and the command holds references to its local variables, so
    // it has to be removed before they go.
    runner.removeHostCommand(L"ERASEBOTH");
    EXPECT_TRUE(isErased(labelId));
    EXPECT_FALSE(isErased(shapeId));
}

TEST_F(PosLaenge, MovesByItselfOnlyWhenStretchedCopiedOrPasted)
{
    AcGeMatrix3d shift;
    shift.setToTranslation(AcGeVector3d(10, 20, 0));
    const QZTRPosLaenge source;
    for (const wchar_t* command : {L"MOVE", L"GRIP_STRETCH", L"COPYCLIP", L"PASTECLIP", L"ROTATE"}) {
        runCommand(command);
        // Made into a string first, because comparing the pointers would compare addresses and not
        // the names.
        const bool moves = std::wstring(command) != L"MOVE" && std::wstring(command) != L"ROTATE";
        QZTRPosLaenge label;
        label.setBasePoint(AcGePoint3d(1, 1, 0));
        // The status and the point must agree: (1, 1) goes to (11, 21) with eOk, or stays where it
        // is with eNotApplicable.
        EXPECT_EQ(label.transformBy(shift), moves ? Acad::eOk : Acad::eNotApplicable) << command;
        EXPECT_EQ(label.basePoint(), moves ? AcGePoint3d(11, 21, 0) : AcGePoint3d(1, 1, 0)) << command;
        // The data are taken over either way.
        EXPECT_EQ(label.copyFrom(&source), moves ? Acad::eOk : Acad::eNotApplicable) << command;
        // The origin is the base point of the untouched source, so it shows that the copy took
        // place even when the status refuses it.
        EXPECT_EQ(label.basePoint(), AcGePoint3d::kOrigin) << command;
    }
}

TEST_F(PosLaenge, DrawsNothingWhileGripsScaleOrTurn)
{
    QZTRPosLaenge label;
    PrimitiveRecorder recorder;
    for (const wchar_t* command : {L"GRIP_SCALE", L"GRIP_ROTATE", L"GRIP_MIRROR"}) {
        runCommand(command);
        // False tells the host that the drawing is not finished, true that nothing more is needed
        // for the single viewports.
        EXPECT_FALSE(label.worldDraw(&recorder.worldDraw())) << command;
    }
    // Without its shape it draws nothing either, and says it is done.
    runCommand(L"REGEN");
    EXPECT_TRUE(label.worldDraw(&recorder.worldDraw()));
    // The recorder is the same for all calls above, so this also shows that none of the grip
    // commands drew anything.
    EXPECT_TRUE(recorder.primitives().empty());
}

TEST_F(PosLaenge, CloneKeepsItsShapeAndPlace)
{
    const AcDbObjectId shapeId = appendShape(kLBar);
    const AcDbObjectId labelId = labelAt(shapeId, 2);
    AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForRead);
    // clone() hands a new object to the caller. It is in no database, so the unique_ptr has to
    // delete it.
    std::unique_ptr<QZTRPosLaenge> copy(QZTRPosLaenge::cast(label->clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->basePoint(), AcGePoint3d(500, 0, 0));
    EXPECT_EQ(copy->posHeraus(), shapeId);
}

// A plain copy makes no label of its own (the position's commands copy positions whole); a paste,
// an insert or an explode does.
TEST_F(PosLaenge, IsClonedOnlyByPasteInsertOrExplode)
{
    const AcDbObjectId shapeId = appendShape(kLBar);
    const AcDbObjectIdArray ids{labelAt(shapeId, 2)};
    struct Case {
        const wchar_t* command;
        AcDb::DeepCloneType context;
        bool cloned;
    };
    // COPY and PASTECLIP share the context kDcCopy, so there the command name makes the
    // difference. INSERT and EXPLODE come with contexts of their own.
    for (const Case& c : {Case{L"COPY", AcDb::kDcCopy, false}, Case{L"PASTECLIP", AcDb::kDcCopy, true},
                          Case{L"INSERT", AcDb::kDcInsert, true}, Case{L"EXPLODE", AcDb::kDcExplode, true},
                          Case{L"BLOCK", AcDb::kDcBlock, false}}) {
        runCommand(c.command);
        AcDbIdMapping map;
        map.setDeepCloneContext(c.context);
        // A label that declines to be cloned is not an error, so the status is eOk in each case
        // and the map has to be asked.
        ASSERT_EQ(db_->deepCloneObjects(ids, db_->currentSpaceId(), map), Acad::eOk) << c.command;
        // The pair carries just the source id as the key; compute() fills in the rest. A label
        // counts as cloned when it is found in the map and also marked as cloned.
        AcDbIdPair pair(ids[0], AcDbObjectId::kNull, false);
        EXPECT_EQ(map.compute(pair) && pair.isCloned(), c.cloned) << c.command;
    }
}

} // namespace
