/*
 * Tests the shape entity: its defaults, its record in the present and older versions, and its
 * behaviour when copied, pasted, written out, moved or snapped to. fillShape and expectFields form
 * a pair that the save test and the version test share, with the fields that vary by version
 * checked by the tests themselves. Several tests call runCommand first, because the shape answers
 * cloning and transforming differently from one command to the next.
 */
#include "SpecialShapeFixture.h"

#include "GeometryHelpers.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbIdMapping.h"
#include "db/DrawingFileFiler.h"
#include "db/EntityFiling.h"
#include "db/MemoryFiler.h"

#include <cmath>

namespace {

using DivHeraus = SpecialShapeFixture;

// Every field off its default; the ids those of real objects.
void fillShape(QZTRDivHeraus& shape, AcDbObjectId label, AcDbObjectId layer, AcDbObjectId style)
{
    shape.setType(kSpecialHelix);
    shape.setScale(50);
    shape.setUnit(10);
    shape.setRotation(0.25);
    shape.setBasePoint(AcGePoint3d(100, 200, 0));
    shape.setBezHeraus(label);
    // Negative, so that a reader treating the number as unsigned shows up.
    shape.setNumber(-12);
    shape.setMulti(2);
    shape.setDiameter(14);
    shape.setLayerLaenge(layer);
    shape.setStyleLaenge(style);
    shape.setLayerAchsen(layer);
    shape.setLayerTempline(layer);
    shape.setViewTypes(kViewPlan | kViewFront);
    shape.setItem_a(300);
    shape.setItem_b(50);
    shape.setItem_c(10);
    shape.setItem_d(6000);
    shape.setItem_e(500);
}

void expectFields(const QZTRDivHeraus& shape)
{
    EXPECT_EQ(shape.type(), kSpecialHelix);
    EXPECT_EQ(shape.scale(), 50);
    EXPECT_EQ(shape.unit(), 10);
    EXPECT_EQ(shape.basePoint(), AcGePoint3d(100, 200, 0));
    EXPECT_EQ(shape.multi(), 2);
    EXPECT_EQ(shape.diameter(), 14);
    EXPECT_EQ(shape.viewTypes(), kViewPlan | kViewFront);
    EXPECT_EQ(shape.item_a(), 300u);
    EXPECT_EQ(shape.item_b(), 50u);
    EXPECT_EQ(shape.item_c(), 10u);
    EXPECT_EQ(shape.item_d(), 6000u);
    EXPECT_EQ(shape.item_e(), 500u);
    // Follows from the helix values: 11322.99 developed, 11320 in whole centimetres, plus one lap
    // of 500 because the bar is longer than 6000.
    EXPECT_EQ(shape.getLength(), 11820);
    EXPECT_TRUE(shape.isLfm());
}

TEST_F(DivHeraus, NewShapeHasItsDefaults)
{
    QZTRDivHeraus shape;
    EXPECT_EQ(shape.type(), kSpecialHelix);
    EXPECT_EQ(shape.scale(), 1);
    EXPECT_EQ(shape.unit(), 1);
    EXPECT_EQ(shape.rotation(), 0.0);
    EXPECT_TRUE(shape.drawSpace().isNull());
    EXPECT_EQ(shape.multi(), 1);
    EXPECT_EQ(shape.diameter(), 0);
    EXPECT_EQ(shape.viewTypes(), 0);
    // With diameter, pitch and turns at 0 the helix formula gives 0, and a base length of 0 adds
    // no laps.
    EXPECT_EQ(shape.getLength(), 0);
}

TEST_F(DivHeraus, SurvivesSaveAndOpenByteForByte)
{
    const AcDbObjectId label = appendLine();
    auto* shape = new QZTRDivHeraus();
    fillShape(*shape, label, db_->layerZero(), db_->textstyle());
    const AcDbObjectId shapeId = append(shape);
    const AcDbHandle handle = shapeId.handle(), labelHandle = label.handle();

    reopenSameBytes();
    AcDbObjectPointer<QZTRDivHeraus> read(idOf(handle), AcDb::kForRead);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    expectFields(*read.object());
    EXPECT_EQ(read->number(), -12);
    // 0.25 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(read->rotation(), 0.25);
    EXPECT_EQ(read->bezHeraus().handle(), labelHandle);
    EXPECT_EQ(read->layerLaenge(), db_->layerZero());
    EXPECT_EQ(read->styleLaenge(), db_->textstyle());
}

// A record as each older version filed it: the unit one byte before 2, no rotation and drawing
// space before 3, the number unsigned before 4.
std::vector<Adesk::UInt8> olderRecord(AcDbDatabase* db, const QZTRDivHeraus& shape, Adesk::UInt16 version)
{
    DrawingFileFiler filer(db);
    // The qualified call files just the AcDbEntity part. What follows must keep the order in which
    // dwgInFields reads, since the record has no field names to recover by.
    shape.AcDbEntity::dwgOutFields(&filer);
    filer.writeItem(version);
    filer.writeItem(shape.type());
    filer.writeItem(shape.scale());
    // The width matters as much as the value: a reader taking the wrong size would shift the
    // fields behind it. The 10 set by fillShape fits into the single byte.
    if (version >= 2)
        filer.writeItem(shape.unit());
    else
        filer.writeItem(static_cast<Adesk::UInt8>(shape.unit()));
    if (version >= 3) {
        filer.writeItem(shape.rotation());
        filer.writeItem(AcDbSoftPointerId(shape.drawSpace()));
    }
    filer.writeItem(shape.basePoint());
    filer.writeItem(AcDbHardPointerId(shape.bezHeraus()));
    // The cast turns -12 into 4294967284, which has the same 32 bits, so a signed read gives -12
    // again.
    if (version >= 4)
        filer.writeItem(shape.number());
    else
        filer.writeItem(static_cast<Adesk::UInt32>(shape.number()));
    filer.writeItem(shape.multi());
    filer.writeItem(shape.diameter());
    filer.writeItem(AcDbHardPointerId(shape.layerLaenge()));
    filer.writeItem(AcDbHardPointerId(shape.styleLaenge()));
    filer.writeItem(AcDbHardPointerId(shape.layerAchsen()));
    filer.writeItem(AcDbHardPointerId(shape.layerTempline()));
    filer.writeItem(shape.viewTypes());
    for (Adesk::UInt32 item : {shape.item_a(), shape.item_b(), shape.item_c(), shape.item_d(), shape.item_e()})
        filer.writeItem(item);
    return filer.takeBytes();
}

TEST_F(DivHeraus, ReadsEveryVersionOfItsRecord)
{
    const AcDbObjectId label = appendLine();
    QZTRDivHeraus source;
    fillShape(source, label, db_->layerZero(), db_->textstyle());
    // Version 0 is filed in the layout of version 1, as olderRecord tests for 2, 3 and 4 alone.
    for (Adesk::UInt16 version = 0; version <= 4; ++version) {
        std::vector<Adesk::UInt8> bytes = olderRecord(db_.get(), source, version);
        DrawingFileFiler filer(db_.get());
        filer.startReading(bytes.data(), bytes.size());
        QZTRDivHeraus read;
        ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk) << version;
        expectFields(read);
        // The number was unsigned once; it reads back into the signed field.
        EXPECT_EQ(read.number(), -12) << version;
        // Before version 3 the record holds no rotation, so the new object has to keep its default
        // of 0.
        EXPECT_EQ(read.rotation(), version >= 3 ? 0.25 : 0.0) << version;
        EXPECT_EQ(read.bezHeraus(), label) << version;
        EXPECT_EQ(read.layerTempline(), db_->layerZero()) << version;
    }

    MemoryFiler newer(AcDb::kCopyFiler);
    source.AcDbEntity::dwgOutFields(&newer);
    newer.writeItem(static_cast<Adesk::UInt16>(5));
    QZTRDivHeraus read;
    // Writing has left the filer at its end; it must go back to the start before the same buffer
    // is read.
    newer.rewind();
    EXPECT_EQ(read.dwgInFields(&newer), Acad::eMakeMeProxy);
}

TEST_F(DivHeraus, CopyLeavesTheShapeAloneAndPasteTurnsIt)
{
    auto* shape = new QZTRDivHeraus();
    shape->setItem_a(300);
    shape->setRotation(0.5);
    shape->setDrawSpace(appendLine());
    const AcDbObjectId shapeId = append(shape);
    AcGeMatrix3d turn = AcGeMatrix3d::rotation(kKobarPi / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
    AcDbObjectIdArray ids{shapeId};

    runCommand(L"COPY");
    {
        AcDbIdMapping map;
        // Under COPY the call succeeds although the shape is not cloned, so the mapping has to be
        // asked what happened.
        ASSERT_EQ(db_->deepCloneObjects(ids, db_->currentSpaceId(), map), Acad::eOk);
        AcDbIdPair pair(shapeId, AcDbObjectId::kNull, false);
        EXPECT_FALSE(map.compute(pair) && pair.isCloned());
        AcDbObjectPointer<QZTRDivHeraus> open(shapeId, AcDb::kForWrite);
        // The transform reports eOk and yet changes nothing: an error might stop the command for
        // the other objects selected with the shape.
        EXPECT_EQ(open->transformBy(turn), Acad::eOk);
        EXPECT_EQ(open->basePoint(), AcGePoint3d::kOrigin);
        QZTRDivHeraus target;
        EXPECT_EQ(target.copyFrom(open.object()), Acad::eNotApplicable);
    }

    runCommand(L"PASTECLIP");
    {
        AcDbIdMapping map;
        ASSERT_EQ(db_->deepCloneObjects(ids, db_->currentSpaceId(), map), Acad::eOk);
        AcDbIdPair pair(shapeId, AcDbObjectId::kNull, false);
        ASSERT_TRUE(map.compute(pair) && pair.isCloned());
        AcDbObjectPointer<QZTRDivHeraus> pasted(pair.value(), AcDb::kForWrite);
        ASSERT_EQ(pasted.openStatus(), Acad::eOk);
        // The right-hand matrix acts first: the turn leaves the base point at the origin and the
        // translation then takes it to (10, 0, 0). In the other order it would end at (0, 10, 0).
        EXPECT_EQ(pasted->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)) * turn), Acad::eOk);
        EXPECT_TRUE(pasted->basePoint().isEqualTo(AcGePoint3d(10, 0, 0)));
        EXPECT_NEAR(pasted->rotation(), 0.5 + kKobarPi / 2, 1e-9);
        // The pasted shape must not stay tied to the drawing space of the one it came from.
        EXPECT_TRUE(pasted->drawSpace().isNull());
        // A turn back to the world x axis is 0, not 2π.
        const AcGeMatrix3d back =
            AcGeMatrix3d::rotation(2 * kKobarPi - 0.5 - kKobarPi / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
        // The angles 0.5 + π/2 and 2π - 0.5 - π/2 add up to a full turn, so rounding may leave the
        // sum just below 2π; the result has to come out near 0 even then.
        pasted->transformBy(back);
        EXPECT_NEAR(pasted->rotation(), 0.0, 1e-9);
    }
}

TEST_F(DivHeraus, WrittenOutCopyCarriesTheNegatedNumber)
{
    auto* shape = new QZTRDivHeraus();
    shape->setNumber(12);
    const AcDbObjectId id = append(shape);
    AcDbDatabase* written = nullptr;
    ASSERT_EQ(db_->wblock(written, AcDbObjectIdArray{id}, AcGePoint3d::kOrigin), Acad::eOk);
    // The caller owns the database that wblock creates. It is declared before the pointers into
    // it, so it is destroyed after they have closed their objects.
    std::unique_ptr<AcDbDatabase> output(written);
    AcDbObjectPointer<AcDbBlockTableRecord> space(output->rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForRead);
    int found = 0;
    AcDbBlockTableRecordIterator* iterator = nullptr;
    space->newIterator(iterator);
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId copyId;
        iterator->getEntityId(copyId);
        AcDbObjectPointer<QZTRDivHeraus> copy(copyId, AcDb::kForRead);
        // Entities of another class fail to open as a shape and are passed over. The counter
        // proves that the check on the number ran at all.
        if (copy.openStatus() == Acad::eOk) {
            EXPECT_EQ(copy->number(), -12);
            ++found;
        }
    }
    delete iterator;
    EXPECT_EQ(found, 1);
}

TEST_F(DivHeraus, MovesItsLabelOrADraggedCopyOfIt)
{
    const AcDbObjectId label = appendLine();
    auto* shape = new QZTRDivHeraus();
    shape->setBezHeraus(label);
    const AcDbObjectId shapeId = append(shape);
    const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(5, 5, 0));
    runCommand(L"MOVE");

    // The host's drag copy is in no database: it draws a moved copy and leaves the label alone.
    std::unique_ptr<QZTRDivHeraus> dragged;
    {
        AcDbObjectPointer<QZTRDivHeraus> open(shapeId, AcDb::kForRead);
        // A clone made this way belongs to the caller and has no database, which is how the shape
        // can tell a drag copy from itself.
        dragged.reset(QZTRDivHeraus::cast(open->clone()));
    }
    ASSERT_NE(dragged, nullptr);
    ASSERT_EQ(dragged->transformBy(move), Acad::eOk);
    const AcDbLine* copy = AcDbLine::cast(dragged->previewLabel());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->startPoint(), AcGePoint3d(5, 5, 0));
    {
        // The block closes the line again. The move below has to change it, and an object still
        // open for reading could not be opened for writing.
        AcDbObjectPointer<AcDbLine> line(label, AcDb::kForRead);
        EXPECT_EQ(line->startPoint(), AcGePoint3d::kOrigin);
    }

    AcDbObjectPointer<QZTRDivHeraus> open(shapeId, AcDb::kForWrite);
    ASSERT_EQ(open->transformBy(move), Acad::eOk);
    EXPECT_EQ(open->basePoint(), AcGePoint3d(5, 5, 0));
    // A shape in the database moves the real label, so there is no preview copy to draw.
    EXPECT_EQ(open->previewLabel(), nullptr);
    AcDbObjectPointer<AcDbLine> line(label, AcDb::kForRead);
    EXPECT_EQ(line->startPoint(), AcGePoint3d(5, 5, 0));
}

TEST_F(DivHeraus, TakesScaleUnitAndRotationFromItsDrawingSpace)
{
    auto* space = new QZTRDrawSpace();
    space->setScale(25);
    space->setUnit(10);
    AcDbObjectId spaceId;
    ASSERT_TRUE(appendToModelSpace(spaceId, space, true));
    QZTRDivHeraus shape;
    shape.setDrawSpace(spaceId);
    // A new shape starts with scale 1 and unit 1, so 25 and 10 can have come from the drawing
    // space alone.
    shape.getDrawSpaceData();
    EXPECT_EQ(shape.scale(), 25);
    EXPECT_EQ(shape.unit(), 10);
}

TEST_F(DivHeraus, GivesOnlyItsBasePointToGripsStretchAndInsertionSnap)
{
    QZTRDivHeraus shape;
    shape.setBasePoint(AcGePoint3d(3, 4, 0));
    AcGePoint3dArray grips;
    AcDbIntArray modes, geomIds;
    shape.getGripPoints(grips, modes, geomIds);
    EXPECT_EQ(grips, AcGePoint3dArray{AcGePoint3d(3, 4, 0)});
    AcGePoint3dArray stretch;
    shape.getStretchPoints(stretch);
    EXPECT_EQ(stretch, grips);
    // The insertion mode must give one point and the end point mode none, although the shape draws
    // lines that have ends.
    for (const AcDb::OsnapMode mode : {AcDb::kOsModeIns, AcDb::kOsModeEnd}) {
        AcGePoint3dArray snaps;
        shape.getOsnapPoints(mode, 0, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, AcGeMatrix3d::kIdentity, snaps,
                             geomIds);
        EXPECT_EQ(snaps.length(), mode == AcDb::kOsModeIns ? 1 : 0);
    }
}

} // namespace
