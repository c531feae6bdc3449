/*
 * Tests a bar shape that is a polyline with extra fields: its defaults, its list of segment
 * labels, the lengths and angles it derives from its vertices, its filing, and what it permits
 * while a given command runs. fillShape and expectFields work as a pair, one setting the fields
 * and the other checking them after a save or a read. olderRecord writes a record by hand in the
 * layout of a chosen version, so that dwgInFields can be tried on older and damaged data. The
 * erase and copy tests set the running command first, because the shape's answer depends on it.
 */
#include "QZTRPosHeraus.h"

#include "ShapeDrawingFixture.h"

#include "ModelSpace.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/DrawingFileFiler.h"
#include "db/MemoryFiler.h"
#include "ed/SystemVariables.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

class PosHeraus : public ShapeDrawingTest {};

// Every field off its default, the ids of real objects.
void fillShape(QZTRPosHeraus& shape, AcDbObjectId label, AcDbObjectId outline, const AcDbObjectIdArray& segmentLabels)
{
    buildShape(shape, {{0, 0}, {1000, 0}, {1000, 500}});
    shape.setBasePoint(AcGePoint3d(10, 20, 0));
    shape.setXAxis(AcGeVector3d(0, 1, 0));
    shape.setYAxis(AcGeVector3d(-1, 0, 0));
    shape.setScale(50);
    shape.setUnit(1);
    shape.setRotation(0.25);
    shape.setNumber(12);
    shape.setMulti(2);
    shape.setDiameter(16);
    shape.setGrid(200);
    shape.setFirstHook(kHook90);
    shape.setSecondHook(kHook135);
    // Both directions are the reverse of the defaults 1 and -1, so a reader that skips them is
    // noticed.
    shape.setFirstDir(-1);
    shape.setSecondDir(1);
    shape.setFirstLength(160);
    shape.setSecondLength(-1);
    // The modes disagree with what the lengths alone would give: 160 leads to kHookModeAsStored
    // and -1 to kHookModeMultiple. That lets a test tell a stored mode from a derived one.
    shape.setFirstMode(kHookModeNorm);
    shape.setSecondMode(kHookModeAsStored);
    shape.setBezHeraus(label);
    shape.setDeltaType(1);
    shape.setPosType(kPosTypeRunningMeter);
    shape.setRealPolyId(outline);
    for (int i = 0; i < segmentLabels.length(); ++i)
        shape.addPosLaenge(segmentLabels[i]);
}

// Checks the fields that must read back alike from record versions 3 to 7. The number, the
// rotation, the hook modes and the ids are left to the callers, because their expected values
// differ with the version or the test.
void expectFields(const QZTRPosHeraus& shape)
{
    // Three bar vertices plus two at each end for a hook, whether or not that hook has any length.
    EXPECT_EQ(shape.numVerts(), 7u);
    EXPECT_FALSE(shape.isClosed());
    EXPECT_EQ(shape.basePoint(), AcGePoint3d(10, 20, 0));
    EXPECT_EQ(shape.xAxis(), AcGeVector3d(0, 1, 0));
    EXPECT_EQ(shape.yAxis(), AcGeVector3d(-1, 0, 0));
    EXPECT_EQ(shape.scale(), 50);
    EXPECT_EQ(shape.multi(), 2);
    EXPECT_EQ(shape.diameter(), 16);
    EXPECT_EQ(shape.grid(), 200);
    EXPECT_EQ(shape.firstHook(), kHook90);
    EXPECT_EQ(shape.secondHook(), kHook135);
    EXPECT_EQ(shape.firstDir(), -1);
    EXPECT_EQ(shape.secondDir(), 1);
    EXPECT_EQ(shape.firstLength(), 160);
    EXPECT_EQ(shape.secondLength(), -1);
    EXPECT_EQ(shape.deltaType(), 1);
    EXPECT_EQ(shape.posType(), kPosTypeRunningMeter);
}

TEST_F(PosHeraus, NewShapeHasItsDefaults)
{
    const QZTRPosHeraus shape;
    EXPECT_EQ(shape.scale(), 1);
    EXPECT_EQ(shape.unit(), 1);
    EXPECT_EQ(shape.multi(), 1);
    EXPECT_EQ(shape.diameter(), 10);
    EXPECT_EQ(shape.grid(), 150);
    EXPECT_EQ(shape.firstDir(), 1);
    EXPECT_EQ(shape.secondDir(), -1);
    EXPECT_EQ(shape.firstMode(), kHookModeMultiple);
    EXPECT_EQ(shape.secondMode(), kHookModeMultiple);
    EXPECT_EQ(shape.xAxis(), AcGeVector3d::kXAxis);
    EXPECT_EQ(shape.yAxis(), AcGeVector3d::kYAxis);
    EXPECT_FALSE(shape.isRunningMeter());
    EXPECT_EQ(shape.countPosLaenge(), 0);
}

TEST_F(PosHeraus, SegmentLabelListKeepsEachIdOnceAndItsCount)
{
    // The list grows to a, c; the second a is ignored. Inserting b at place 1 gives a, b, c, and
    // inserting c at place 0 changes nothing, because c is already in the list and is not moved
    // either.
    const AcDbObjectId a = appendLine(), b = appendLine(), c = appendLine();
    QZTRPosHeraus shape;
    shape.addPosLaenge(a);
    shape.addPosLaenge(c);
    shape.addPosLaenge(a);
    shape.addPosLaengeAt(1, b);
    shape.addPosLaengeAt(0, c);
    ASSERT_EQ(shape.getPosLaengeIdsCount(), 3);
    EXPECT_EQ(shape.countPosLaenge(), 3);
    EXPECT_EQ(shape.getPosLaengeIdAt(0), a);
    EXPECT_EQ(shape.getPosLaengeIdAt(1), b);
    EXPECT_EQ(shape.getPosLaengeIdAt(2), c);
    shape.removePosLaenge(b);
    // Removing b closes the gap, so c moves from place 2 to place 1.
    EXPECT_EQ(shape.getCountPosLange(), 2);
    EXPECT_EQ(shape.getPosLaengeIds()[1], c);
}

TEST_F(PosHeraus, LBarOfTheWorkedExample)
{
    // An L-bar of 1000 and 500 mm, diameter 10, in a millimetre drawing.
    QZTRPosHeraus shape;
    buildShape(shape, {{0, 0}, {1000, 0}, {1000, 500}});
    // The index counts polyline segments: 0 and 1 belong to the first hook, 2 and 3 are the legs,
    // 4 and 5 belong to the second hook. This bar has no hooks, so segments 1 and 4 have length 0.
    EXPECT_EQ(shape.getLengthOnIndex(2), 1000);
    EXPECT_EQ(shape.getLengthOnIndex(3), 500);
    EXPECT_EQ(shape.getLengthOnIndex(1), 0);
    EXPECT_EQ(shape.getLengthOnIndex(4), 0);
    EXPECT_EQ(shape.getLengthAt(2) + shape.getLengthAt(3), 1500);
    // The bar turns left: both texts stand outside the L.
    EXPECT_EQ(shape.getSideOnIndex(2), 0);
    EXPECT_EQ(shape.getSideOnIndex(3), 0);
    // Twice atan(1) is π/2, the direction of the upright leg in radians. The angles from
    // getAbsGeomData below are in degrees.
    EXPECT_NEAR(shape.getTextAngle(3, AcGePoint3d(1000, 250, 0)), 2.0 * std::atan(1.0), 1e-12);

    AcGeDoubleArray values, angles;
    AcDbIntArray arcs;
    // The result has one entry for each leg and leaves out the empty hook segments. An angle is
    // the turn that follows its leg: from the x to the y direction is 90 degrees, and after the
    // last leg it is 0.
    shape.getAbsGeomData(values, angles, arcs, -1);
    ASSERT_EQ(values.length(), 2);
    EXPECT_DOUBLE_EQ(values[0], 1000);
    EXPECT_NEAR(angles[0], 90, 1e-9);
    EXPECT_DOUBLE_EQ(values[1], 500);
    EXPECT_EQ(angles[1], 0);
}

TEST_F(PosHeraus, SurvivesSaveAndOpen)
{
    // Plain lines are enough as targets: the ids must lead to real objects, and the test compares
    // their handles.
    const AcDbObjectId label = appendLine(), outline = appendLine();
    AcDbObjectIdArray segmentLabels;
    for (int i = 0; i < 3; ++i)
        segmentLabels.append(appendLine());
    // Appending hands the object to the database. With false it stays open, so the pointer remains
    // usable until close() below.
    auto* shape = new QZTRPosHeraus();
    fillShape(*shape, label, outline, segmentLabels);
    AcDbObjectId shapeId;
    ASSERT_TRUE(appendToModelSpace(shapeId, shape, false));
    ASSERT_EQ(shape->createExtensionDictionary(), Acad::eOk);
    {
        // The inner block ends the write access to the dictionary before the drawing is saved.
        AcDbObjectPointer<AcDbDictionary> dictionary(shape->extensionDictionary(), AcDb::kForWrite);
        ASSERT_EQ(dictionary.openStatus(), Acad::eOk);
        auto* run = new QZTRPosLaufmeter();
        // 25300 on a base of 12000 is two full lengths and a rest of 25300 - 2 * 12000 = 1300.
        // These are the lengths expected after reopening.
        run->setLfmMeter(25300);
        run->setLfmBasis(12000);
        AcDbObjectId runId;
        ASSERT_EQ(dictionary->setAt(L"QZTRPosLaufmeter", run, runId), Acad::eOk);
        // setAt gives the object to the dictionary but leaves it open, so it needs a close() of
        // its own.
        run->close();
        shape->setLaufMeter(runId);
    }
    shape->close();
    // Object ids hold for one session, while handles are stored in the drawing. They are noted
    // here because the old ids cannot be used after reopen().
    const AcDbHandle handle = shapeId.handle(), labelHandle = label.handle(), outlineHandle = outline.handle();
    AcArray<AcDbHandle> segmentHandles;
    for (int i = 0; i < 3; ++i)
        segmentHandles.append(segmentLabels[i].handle());

    reopen();
    AcDbObjectId readId;
    // With false, a handle that is not found is an error instead of a reason to make a new id.
    ASSERT_EQ(db_->getAcDbObjectId(readId, false, handle), Acad::eOk);
    AcDbObjectPointer<QZTRPosHeraus> read(readId, AcDb::kForRead);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    expectFields(*read.object());
    EXPECT_EQ(read->number(), 12);
    EXPECT_EQ(read->rotation(), 0.25);
    EXPECT_EQ(read->firstMode(), kHookModeNorm);
    EXPECT_EQ(read->secondMode(), kHookModeAsStored);
    EXPECT_EQ(read->bezHeraus().handle(), labelHandle);
    EXPECT_EQ(read->realPolyId().handle(), outlineHandle);
    ASSERT_EQ(read->countPosLaenge(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read->getPosLaengeIdAt(i).handle(), segmentHandles[i]);
    EXPECT_TRUE(read->isRunningMeter());
    AcDbIntArray pieces, lengths;
    read->getAbsLfmData(pieces, lengths);
    // Full lengths share one entry and the rest has its own, so there are two entries and not
    // three.
    ASSERT_EQ(pieces.length(), 2);
    EXPECT_EQ(lengths[0], 12000);
    EXPECT_EQ(lengths[1], 1300);
}

// A record as each older version filed it: no rotation and drawing space before 4, the number
// unsigned before 6, no hook modes before 7, no outline before 3.
std::vector<Adesk::UInt8> olderRecord(AcDbDatabase* db, const QZTRPosHeraus& shape, Adesk::UInt16 version,
                                      AcDbObjectId outline, const AcDbObjectIdArray& segmentLabels)
{
    DrawingFileFiler filer(db);
    // The qualified call skips the shape's own override and files the polyline part alone. The
    // shape's part then follows by hand, in exactly the order in which dwgInFields reads it.
    shape.AcDbPolyline::dwgOutFields(&filer);
    // The version leads the shape's part, because the reader needs it to know which of the later
    // fields are present.
    filer.writeItem(version);
    filer.writeItem(shape.basePoint());
    filer.writeItem(shape.xAxis());
    filer.writeItem(shape.yAxis());
    filer.writeItem(shape.scale());
    filer.writeItem(shape.unit());
    if (version >= 4) {
        filer.writeItem(shape.rotation());
        filer.writeItem(AcDbSoftPointerId(shape.drawSpace()));
    }
    // As an unsigned value, -12 is filed as 4294967284. The bits are the same, so reading them as
    // signed gives -12 again.
    if (version >= 6)
        filer.writeItem(shape.number());
    else
        filer.writeItem(static_cast<Adesk::UInt32>(shape.number()));
    filer.writeItem(shape.multi());
    filer.writeItem(shape.diameter());
    filer.writeItem(shape.grid());
    filer.writeItem(shape.firstHook());
    filer.writeItem(shape.secondHook());
    filer.writeItem(shape.firstDir());
    filer.writeItem(shape.secondDir());
    filer.writeItem(shape.firstLength());
    filer.writeItem(shape.secondLength());
    if (version >= 7) {
        filer.writeItem(shape.firstMode());
        filer.writeItem(shape.secondMode());
    }
    filer.writeItem(AcDbHardPointerId(shape.bezHeraus()));
    filer.writeItem(AcDbHardPointerId(shape.deltaListe()));
    filer.writeItem(shape.deltaType());
    filer.writeItem(shape.posType());
    // The count stands apart from the ids it counts: one or two other ids come in between,
    // depending on the version. A field added at the wrong place here would shift everything
    // behind it.
    filer.writeItem(static_cast<Adesk::Int32>(segmentLabels.length()));
    filer.writeItem(AcDbSoftPointerId(shape.laufMeter()));
    if (version >= 3)
        filer.writeItem(AcDbHardPointerId(outline));
    for (int i = 0; i < segmentLabels.length(); ++i)
        filer.writeItem(AcDbHardPointerId(segmentLabels[i]));
    return filer.takeBytes();
}

TEST_F(PosHeraus, ReadsEveryVersionOfItsRecord)
{
    const AcDbObjectId label = appendLine(), outline = appendLine(), segment = appendLine();
    // A handle that no object of the drawing has: dropped on reading.
    AcDbObjectId missing;
    // With true, the database makes an id for the handle even though no object stands behind it.
    ASSERT_EQ(db_->getAcDbObjectId(missing, true, AcDbHandle(0xFFFF0)), Acad::eOk);
    AcDbObjectIdArray segmentLabels;
    segmentLabels.append(segment);
    segmentLabels.append(missing);
    QZTRPosHeraus source;
    // The source's own label list stays empty, because olderRecord files the list it is given and
    // not the shape's.
    fillShape(source, label, outline, {});
    source.setNumber(-12);

    // Version 7 is the newest layout. Version 2 has a test of its own below, since its hooks are
    // read differently.
    for (Adesk::UInt16 version = 3; version <= 7; ++version) {
        std::vector<Adesk::UInt8> bytes = olderRecord(db_.get(), source, version, outline, segmentLabels);
        DrawingFileFiler filer(db_.get());
        filer.startReading(bytes.data(), bytes.size());
        QZTRPosHeraus read;
        // Both presets differ from what the record holds. A rotation of 0.5 must survive version
        // 3, which has none, and kHookModeNorm must be replaced in each version, either by the
        // stored mode or by the one derived from the length.
        read.setRotation(0.5);
        read.setSecondMode(kHookModeNorm);
        ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk) << version;
        expectFields(read);
        // The number was unsigned once; it reads back into the signed field.
        EXPECT_EQ(read.number(), -12) << version;
        EXPECT_EQ(read.rotation(), version >= 4 ? 0.25 : 0.5) << version;
        // Without the modes: a hook's mode comes from its length (160 its own, -1 the multiple).
        EXPECT_EQ(read.firstMode(), version >= 7 ? kHookModeNorm : kHookModeAsStored) << version;
        EXPECT_EQ(read.secondMode(), version >= 7 ? kHookModeAsStored : kHookModeMultiple) << version;
        EXPECT_EQ(read.realPolyId(), outline) << version;
        // Two ids were filed; the one without an object is left out, so one remains.
        ASSERT_EQ(read.countPosLaenge(), 1) << version;
        EXPECT_EQ(read.getPosLaengeIdAt(0), segment) << version;
    }
}

// The first versions kept neither hook directions nor, often, hook lengths: both come from the
// hooks as they were drawn.
TEST_F(PosHeraus, EarlyRecordsTakeTheirHooksFromTheDrawing)
{
    // The y of the first hook's free end, and the direction that must follow from it.
    struct Case {
        double freeEndY;
        Adesk::Int16 firstDir;
    };
    for (const Case c : {Case{100.0, 1}, Case{-100.0, -1}}) {
        QZTRPosHeraus source;
        // The hook runs from its free end to the bar's start at the origin. Seen along the bar, y
        // = 100 lies to the left and gives direction 1, y = -100 lies to the right and gives -1.
        // The distance of 100 is the hook length in both cases.
        buildShape(source, {{0, 0}, {1000, 0}}, {{0, c.freeEndY}, {0, 0}});
        source.setFirstHook(kHook90);
        // Filed with the opposite sign, so the check below holds just when the direction comes
        // from the vertices and not from the record.
        source.setFirstDir(-c.firstDir);
        std::vector<Adesk::UInt8> bytes = olderRecord(db_.get(), source, 2, AcDbObjectId::kNull, {});
        DrawingFileFiler filer(db_.get());
        filer.startReading(bytes.data(), bytes.size());
        QZTRPosHeraus read;
        ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
        EXPECT_EQ(read.firstDir(), c.firstDir) << c.freeEndY;
        EXPECT_EQ(read.firstLength(), 100) << c.freeEndY;
        EXPECT_EQ(read.secondLength(), 0) << "no second hook";
    }
}

TEST_F(PosHeraus, NewerOrDamagedRecordsLoseNothing)
{
    QZTRPosHeraus source;
    buildShape(source, {{0, 0}, {1000, 0}});
    MemoryFiler newer(AcDb::kCopyFiler);
    source.AcDbPolyline::dwgOutFields(&newer);
    // Version 8 is one above the newest layout. With eMakeMeProxy the host keeps the object as a
    // proxy with its data, where a partial read would lose the fields that this class does not
    // know.
    newer.writeItem(Adesk::UInt16(8));
    newer.rewind();
    QZTRPosHeraus proxy;
    EXPECT_EQ(proxy.dwgInFields(&newer), Acad::eMakeMeProxy);

    // A count far beyond the record stops at its end instead of reading on.
    std::vector<Adesk::UInt8> bytes = olderRecord(db_.get(), source, 7, AcDbObjectId::kNull, {});
    // Without segment labels the record ends with the count, the running-metre id and the outline
    // id. An id takes 8 bytes and the count 4, so the count begins 20 bytes before the end.
    const size_t countAt = bytes.size() - 2 * sizeof(Adesk::UInt64) - sizeof(Adesk::Int32);
    const Adesk::Int32 hugeCount = 2000000000;
    // Copied bytewise, because this place in the array need not be aligned for a 32-bit value.
    std::memcpy(bytes.data() + countAt, &hugeCount, sizeof hugeCount);
    DrawingFileFiler filer(db_.get());
    filer.startReading(bytes.data(), bytes.size());
    QZTRPosHeraus damaged;
    // Which error is returned stays open. What matters is that the damage is reported and that no
    // id has entered the list.
    EXPECT_NE(damaged.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(damaged.countPosLaenge(), 0);
}

TEST_F(PosHeraus, RefusesToBeErasedByBlockEraseExplodedOrSplit)
{
    auto* shape = new QZTRPosHeraus();
    buildShape(*shape, {{0, 0}, {1000, 0}});
    AcDbObjectId id;
    ASSERT_TRUE(appendToModelSpace(id, shape, true));
    AcDbObjectPointer<QZTRPosHeraus> open(id, AcDb::kForWrite);
    ASSERT_EQ(open.openStatus(), Acad::eOk);
    // erase() looks at the running command, so the name is set before each call.
    runCommand(L"BLOCKERASE");
    EXPECT_EQ(open->erase(), Acad::eNotApplicable);
    EXPECT_FALSE(open->isErased());
    runCommand(L"ERASE");
    EXPECT_EQ(open->erase(), Acad::eOk);
    // Erasing is refused under this command, but bringing an erased shape back is not.
    runCommand(L"BLOCKERASE");
    EXPECT_EQ(open->erase(false), Acad::eOk);
    EXPECT_FALSE(open->isErased());

    AcDbVoidPtrArray pieces;
    EXPECT_EQ(open->explode(pieces), Acad::eNotApplicable);
    // Parameter 2.5 is the middle of segment 2, the bar itself, so the refusal is not due to a
    // point outside the curve. The array must stay empty, as the caller would have to delete
    // whatever it held.
    EXPECT_EQ(open->getSplitCurves(AcGeDoubleArray{2.5}, pieces), Acad::eNotApplicable);
    EXPECT_TRUE(pieces.isEmpty());
}

TEST_F(PosHeraus, CopyIsRefusedWhileCopyRuns)
{
    QZTRPosHeraus source;
    buildShape(source, {{0, 0}, {1000, 0}});
    source.setNumber(7);
    QZTRPosHeraus target;
    // Source and target are the same in both calls; the command name alone decides whether the
    // copy is carried out.
    runCommand(L"COPY");
    EXPECT_EQ(target.copyFrom(&source), Acad::eNotApplicable);
    runCommand(L"MOVE");
    EXPECT_EQ(target.copyFrom(&source), Acad::eOk);
    EXPECT_EQ(target.number(), 7);
}

// Collects the shapes in model space by the class stored with each id, without opening them. The
// comparison is exact, so an object of a derived class would not be found.
AcDbObjectIdArray shapesIn(AcDbDatabase& db)
{
    AcDbObjectIdArray ids;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForRead);
    AcDbBlockTableRecordIterator* iterator = nullptr;
    // newIterator allocates the iterator and leaves it to the caller, hence the delete after the
    // loop.
    space->newIterator(iterator);
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId id;
        iterator->getEntityId(id);
        if (id.objectClass() == QZTRPosHeraus::desc())
            ids.append(id);
    }
    delete iterator;
    return ids;
}

TEST_F(PosHeraus, WrittenOutCopyCarriesTheNegatedNumberAndNoRunningMetre)
{
    // Zero is the edge case: negated it is still 0, so the number does not mark such a copy.
    for (const Adesk::Int32 number : {12, 0}) {
        auto* shape = new QZTRPosHeraus();
        buildShape(*shape, {{0, 0}, {1000, 0}});
        shape->setNumber(number);
        // A line serves as the target, because the test needs just an id that is not null before
        // writing out.
        shape->setLaufMeter(appendLine());
        AcDbObjectId id;
        ASSERT_TRUE(appendToModelSpace(id, shape, true));
        AcDbObjectIdArray ids;
        ids.append(id);
        AcDbDatabase* written = nullptr;
        ASSERT_EQ(db_->wblock(written, ids, AcGePoint3d::kOrigin), Acad::eOk);
        // The new database belongs to the caller. It is declared before copy, so copy is closed
        // first and the database is deleted after it.
        std::unique_ptr<AcDbDatabase> output(written);
        const AcDbObjectIdArray copies = shapesIn(*output);
        ASSERT_EQ(copies.length(), 1);
        AcDbObjectPointer<QZTRPosHeraus> copy(copies[0], AcDb::kForRead);
        ASSERT_EQ(copy.openStatus(), Acad::eOk);
        EXPECT_EQ(copy->number(), -number);
        EXPECT_TRUE(copy->laufMeter().isNull());
        // The negated number belongs to the copy; the shape in the source drawing must keep its
        // own.
        AcDbObjectPointer<QZTRPosHeraus> original(id, AcDb::kForRead);
        EXPECT_EQ(original->number(), number);
    }
}

} // namespace
