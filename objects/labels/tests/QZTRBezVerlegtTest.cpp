// The placed-bar label's data and records: every version it was filed in, damaged records, the
// free-label record, linked labels and the links erasing keeps.
#include "LabelDrawingFixture.h"
#include "LabelRecords.h"

#include "DrawingLoadPass.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbXrecord.h"
#include "db/MemoryFiler.h"
#include "db/resbuf.h"

#include <gtest/gtest.h>

namespace {

// Tests how a placed-bar label reads its records, keeps its marker list and passes counts between
// labels. Handmade records from labelRecord() go through readInto() into a new label or into one
// already in the drawing. The counts of a free label live in an extension dictionary record beside
// the label's own fields, so tests of older free or linked labels must read into a label that has
// this record. Labels, sources and the shape's link reactor refer to each other, so objects are
// closed before a step that has to change them.
class BezVerlegt : public LabelDrawing {};

TEST_F(BezVerlegt, ReadsEveryVersionOfItsRecord)
{
    const AcDbObjectId shapeId = appendShape();
    const AcDbObjectId gone = appendLine();
    {
        AcDbEntityPointer line(gone, AcDb::kForWrite);
        line->erase();
    }
    for (Adesk::UInt16 version = 0; version <= 8; ++version) {
        LabelRecord record;
        record.version = version;
        record.markType = QZTRBezVerlegt::kSpider;
        record.markIds.append(shapeId);
        // Display mode 3 means sum only and no spacing together, which is why onlySum() is 1 for
        // the old versions as well. From version 3 the value is not filed.
        record.displayMode = 3;
        // A new label for each version makes a field missing from the record show its default, not
        // the value read in the round before.
        QZTRBezVerlegt read;
        ASSERT_EQ(readInto(read, labelRecord(db_.get(), record)), Acad::eOk) << version;
        EXPECT_EQ(read.markType(), QZTRBezVerlegt::kSpider) << version;
        EXPECT_EQ(read.countMark(), 1) << version;
        EXPECT_EQ(read.basePoint(), AcGePoint3d(10, 20, 5)) << version;
        EXPECT_EQ(read.textVec(), AcGeVector3d(1, 2, 0)) << version;
        EXPECT_EQ(read.onlySum(), 1) << version;
        // Before version 3 the display mode says both; no direction, side or remark place was kept.
        EXPECT_EQ(read.hideGrid(), version <= 2 ? 1 : 0) << version;
        EXPECT_EQ(read.directMode(), version <= 2 ? QZTRBezVerlegt::kFreeAngle : QZTRBezVerlegt::kHorizontal) << version;
        EXPECT_EQ(read.memoPos(), version <= 2 ? 0 : 2) << version;
        EXPECT_EQ(read.hideMulti(), version >= 7 ? 1 : 0) << version;
        // The strings are handed over as raw pointers and released below. The checks between use
        // EXPECT, which carries on after a failure, so the release is still reached.
        wchar_t* raster = read.textRaster();
        wchar_t* pieces = read.textPieces();
        EXPECT_STREQ(raster, version >= 4 ? L"a<>" : L"<>") << version;
        EXPECT_STREQ(pieces, version >= 5 ? L"<>b" : L"<>") << version;
        acutDelString(raster);
        acutDelString(pieces);
        // Without the data module there is no system layer for the spacing text of older records.
        EXPECT_EQ(read.layerInfo(), version >= 8 ? db_->layerZero() : AcDbObjectId::kNull) << version;
    }

    // A version-2 record without the pieces shown hides them.
    LabelRecord hidden;
    hidden.version = 2;
    hidden.showPieces = 0;
    QZTRBezVerlegt read;
    ASSERT_EQ(readInto(read, labelRecord(db_.get(), hidden)), Acad::eOk);
    EXPECT_EQ(read.hidePieces(), 1);

    // A marker that is no longer there is dropped.
    LabelRecord stale;
    stale.markIds.append(shapeId);
    // Two marker ids are filed and the null one is left out on reading, so the count is 1 and not
    // the filed 2.
    stale.markIds.append(AcDbObjectId::kNull);
    ASSERT_EQ(readInto(read, labelRecord(db_.get(), stale)), Acad::eOk);
    EXPECT_EQ(read.countMark(), 1);
}

TEST_F(BezVerlegt, ANewerOrDamagedRecordIsNotTakenForALabel)
{
    MemoryFiler newer(AcDb::kCopyFiler);
    QZTRBezVerlegt().AcDbEntity::dwgOutFields(&newer);
    // 8 is the highest version the label reads, so 9 is the first that must become a proxy. No
    // fields follow, and the version alone has to decide.
    newer.writeItem(Adesk::UInt16(9));
    // Writing leaves the position at the end, so the filer must go back to the start before the
    // label can read.
    newer.rewind();
    QZTRBezVerlegt proxy;
    EXPECT_EQ(proxy.dwgInFields(&newer), Acad::eMakeMeProxy);

    // A count far beyond the ids the record holds stops at its end.
    LabelRecord longCount;
    longCount.markIds.append(appendShape());
    // Together with the one real id the record claims 60001 markers. The reader has to notice the
    // end of the data and report an error, not go on filling its list.
    longCount.extraMarkCount = 60000;
    QZTRBezVerlegt read;
    EXPECT_NE(readInto(read, labelRecord(db_.get(), longCount)), Acad::eOk);

    // No label of a kind above 6 was ever written, in either layout.
    for (Adesk::UInt16 version : {1, 8}) {
        LabelRecord unknownKind;
        unknownKind.version = version;
        unknownKind.markType = 9;
        QZTRBezVerlegt damaged;
        EXPECT_EQ(readInto(damaged, labelRecord(db_.get(), unknownKind)), Acad::eDwgObjectImproperlyRead) << version;
    }
}

TEST_F(BezVerlegt, AFreeLabelKeepsItsDirectionOnlyWhileItsTextStillRunsThatWay)
{
    struct Case {
        Adesk::UInt16 directMode;
        AcGeVector3d baseVector;
        Adesk::UInt16 expectedMode;
        Adesk::UInt16 expectedSide;
    };
    // Only the direction of the vector matters, not its length: (2,0,0) still counts as
    // horizontal. At (1,1,0) the text runs at 45 degrees, so the label falls back to the free
    // angle and its side, filed as 1, returns to 0.
    const Case cases[] = {
        {QZTRBezVerlegt::kHorizontal, AcGeVector3d(2, 0, 0), QZTRBezVerlegt::kHorizontal, 1},
        {QZTRBezVerlegt::kHorizontal, AcGeVector3d(1, 1, 0), QZTRBezVerlegt::kFreeAngle, 0},
        {QZTRBezVerlegt::kVertical, AcGeVector3d(0, 1, 0), QZTRBezVerlegt::kVertical, 1},
        {QZTRBezVerlegt::kVertical, AcGeVector3d(1, 0, 0), QZTRBezVerlegt::kFreeAngle, 0},
    };
    for (const Case& c : cases) {
        LabelRecord record;
        record.markType = QZTRBezVerlegt::kFree;
        record.directMode = c.directMode;
        record.baseVector = c.baseVector;
        QZTRBezVerlegt read;
        ASSERT_EQ(readInto(read, labelRecord(db_.get(), record)), Acad::eOk);
        EXPECT_EQ(read.directMode(), c.expectedMode) << c.baseVector.x << "," << c.baseVector.y;
        EXPECT_EQ(read.sideMode(), c.expectedSide) << c.baseVector.x << "," << c.baseVector.y;
    }
}

TEST_F(BezVerlegt, RefusesDirectionsItsKindCannotShow)
{
    struct Case {
        Adesk::UInt16 markType;
        Adesk::UInt16 mode;
        bool taken;
    };
    const Case cases[] = {
        {QZTRBezVerlegt::kDash, QZTRBezVerlegt::kNormal, false},
        {QZTRBezVerlegt::kDash, QZTRBezVerlegt::kAligned, true},
        {QZTRBezVerlegt::kSpiderSingle, QZTRBezVerlegt::kNormal, false},
        {QZTRBezVerlegt::kComb, QZTRBezVerlegt::kNormal, true},
        {QZTRBezVerlegt::kFree, QZTRBezVerlegt::kAligned, false},
        {QZTRBezVerlegt::kLinked, QZTRBezVerlegt::kNormal, false},
        {QZTRBezVerlegt::kLinked, QZTRBezVerlegt::kVertical, true},
    };
    for (const Case& c : cases) {
        QZTRBezVerlegt label;
        // The kind has to be set first, because setDirectMode() judges the mode by it.
        label.setMarkType(c.markType);
        EXPECT_EQ(label.setDirectMode(c.mode), c.taken ? Acad::eOk : Acad::eInvalidInput) << c.markType << c.mode;
        // A refused mode changes nothing: the new label stays at its initial free angle.
        EXPECT_EQ(label.directMode(), c.taken ? c.mode : Adesk::UInt16(QZTRBezVerlegt::kFreeAngle)) << c.markType << c.mode;
    }
}

TEST_F(BezVerlegt, KeepsEachMarkerOnceAndTheLabelledObjectFirst)
{
    const AcDbObjectId a = appendLine();
    const AcDbObjectId b = appendLine();
    const AcDbObjectId shape = appendLine();
    QZTRBezVerlegt label;
    label.addMarkId(a);
    // Adding the same marker again is ignored, so the list holds a and b and not three entries.
    label.addMarkId(a);
    label.addMarkId(b);
    EXPECT_EQ(label.getMarkIds(), (AcDbObjectIdArray{a, b}));
    EXPECT_TRUE(label.isMulti());
    // Index 2 is one past the last entry and gives a null id.
    EXPECT_EQ(label.getMarkIdAt(2), AcDbObjectId::kNull);
    // A wrong first entry is replaced, a listed one moves to the front; nothing is appended.
    label.setFirstMarkId(shape);
    EXPECT_EQ(label.getMarkIds(), (AcDbObjectIdArray{shape, b}));
    label.setFirstMarkId(b);
    EXPECT_EQ(label.getMarkIds(), (AcDbObjectIdArray{b, shape}));
    QZTRBezVerlegt empty;
    // An empty list has no first entry to replace, so here the object is added.
    empty.setFirstMarkId(shape);
    EXPECT_EQ(empty.getMarkIds(), AcDbObjectIdArray{shape});
}

TEST_F(BezVerlegt, AFreeLabelInNoDrawingCannotKeepARecord)
{
    QZTRBezVerlegt label;
    label.setMarkType(QZTRBezVerlegt::kFree);
    // The counts are kept in the label's extension dictionary, and an object outside a drawing
    // cannot have one. The call has to report that, and the label then reads as having no pieces.
    EXPECT_NE(label.setFreeBezVerlegt(counts(6, 6, 150)), Acad::eOk);
    EXPECT_EQ(label.getFreeBezVerlegt().pieces, 0);
}

TEST_F(BezVerlegt, FreeLabelRecordSurvivesSaveAndOpen)
{
    const AcDbObjectId shapeId = appendShape();
    FreeBezVerlegtData data = counts(6, 12, 150, 2);
    data.memo = L"oben\nunten";
    data.rotation = 0.5;
    data.scale = 50;
    data.unit = 10;
    // The label is at index 0 and the shape at 1, and both ids are needed again after the reopen.
    AcDbObjectIdArray ids{appendFreeLabel(shapeId, data), shapeId};
    reopen(&ids);
    runDrawingLoadWork(db_.get());
    AcDbObjectPointer<QZTRBezVerlegt> label(ids[0], AcDb::kForRead);
    ASSERT_EQ(label.openStatus(), Acad::eOk);
    const FreeBezVerlegtData read = label->getFreeBezVerlegt();
    EXPECT_EQ(read.pieces, 6);
    EXPECT_EQ(read.total, 12);
    EXPECT_EQ(read.grid, 150);
    EXPECT_EQ(read.multi, 2);
    EXPECT_EQ(read.memo, CString(L"oben\nunten"));
    EXPECT_EQ(read.scale, 50);
    EXPECT_EQ(read.unit, 10);
    EXPECT_DOUBLE_EQ(read.rotation, 0.5);
    EXPECT_EQ(label->getPosHeraus(), ids[1]);
    // The stated total is returned as it is; the multiplier 2 does not turn 12 into 24.
    EXPECT_EQ(label->getTotal(), 12);
    // The remark is stored as one text and split at its line break when asked for.
    EXPECT_EQ(label->getMemo1(), CString(L"oben"));
    EXPECT_EQ(label->getMemo2(), CString(L"unten"));
    // Scale 50 and unit 10 go with a factor of 50 / 10 = 5.
    EXPECT_DOUBLE_EQ(label->getPBF(), 5.0);
}

TEST_F(BezVerlegt, AnOlderFreeLabelRecordIsRewrittenInTheCurrentLayout)
{
    const AcDbObjectId shapeId = appendShape();
    // Default data is enough, since the call is there to create the dictionary entry whose content
    // is replaced below.
    const AcDbObjectId labelId = appendFreeLabel(shapeId, {});
    {
        AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForRead);
        AcDbObjectPointer<AcDbDictionary> dictionary(label->extensionDictionary(), AcDb::kForRead);
        AcDbObjectId recordId;
        ASSERT_EQ(dictionary->getAt(kFreeBezVerlegtEntry, recordId), Acad::eOk);
        AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForWrite);
        // Each value follows its type code, 1 for text and 90 for a 32-bit integer, and the 0 ends
        // the chain. In the earlier layout, after the leading text, come pieces 7, total 14, unit
        // 10, scale 25, the remark, the spacing as text and the multiplier 2. It has no rotation,
        // which therefore reads as 0.
        resbuf* old = acutBuildList(1, L"1", 90, 7, 90, 14, 90, 10, 90, 25, 1, L"Achse A", 1, L"15", 90, 2, 0);
        ASSERT_EQ(record->setFromRbChain(*old), Acad::eOk);
        acutRelRb(old);
    }
    // A version-5 record of the label: its record is in the earlier layout.
    LabelRecord record;
    // The label's version tells the reader which layout the dictionary record has, so an older
    // number is needed here for the conversion to run.
    record.version = 5;
    record.markType = QZTRBezVerlegt::kFree;
    record.markIds.append(shapeId);
    {
        AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForWrite);
        // The label supplies its own entity part, so the record names its extension dictionary.
        // With a default label the read would lose the link to the counts.
        ASSERT_EQ(readInto(*label.object(), labelRecord(db_.get(), record, *label.object())), Acad::eOk);
    }
    // The label was closed at the end of the block above, so it can be opened again and read as
    // any later caller would see it.
    AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForRead);
    const FreeBezVerlegtData read = label->getFreeBezVerlegt();
    EXPECT_EQ(read.pieces, 7);
    EXPECT_EQ(read.total, 14);
    EXPECT_EQ(read.unit, 10);
    EXPECT_EQ(read.scale, 25);
    EXPECT_EQ(read.memo, CString(L"Achse A"));
    EXPECT_EQ(read.grid, 15);
    EXPECT_EQ(read.multi, 2);
    EXPECT_DOUBLE_EQ(read.rotation, 0.0);
}

TEST_F(BezVerlegt, AnOldLinkedLabelOfAFreeLabelBecomesFreeAndLeavesTheSourcesList)
{
    const AcDbObjectId shapeId = appendShape();
    // The source's total equals its count (the spacing display comes along) or not.
    for (int total : {4, 9}) {
        const AcDbObjectId sourceId = appendFreeLabel(shapeId, counts(4, total, 200));
        const AcDbObjectId linkedId = appendLinkedLabel(shapeId, sourceId, 3);
        {
            // The source is closed again before the linked label is read, because that read also
            // takes the linked label off the source's list.
            AcDbObjectPointer<QZTRBezVerlegt> source(sourceId, AcDb::kForWrite);
            source->setHideGrid(1);
        }
        LabelRecord record;
        record.version = 1;
        record.markType = QZTRBezVerlegt::kLinked;
        record.source = sourceId;
        record.markIds.append(shapeId);
        {
            AcDbObjectPointer<QZTRBezVerlegt> linked(linkedId, AcDb::kForWrite);
            ASSERT_EQ(readInto(*linked.object(), labelRecord(db_.get(), record, *linked.object())), Acad::eOk);
        }
        AcDbObjectPointer<QZTRBezVerlegt> linked(linkedId, AcDb::kForRead);
        EXPECT_EQ(linked->markType(), QZTRBezVerlegt::kFree) << total;
        const FreeBezVerlegtData read = linked->getFreeBezVerlegt();
        // The multiplier is worked into the counts: 4 pieces times 3 give 12 for both pieces and
        // total, and the multiplier returns to 0 so that it is not applied twice. The source's
        // total of 9 does not enter.
        EXPECT_EQ(read.pieces, 12) << total;
        EXPECT_EQ(read.total, 12) << total;
        EXPECT_EQ(read.grid, 200) << total;
        EXPECT_EQ(read.multi, 0) << total;
        // The source hides its spacing in both rounds, but the linked label takes that over only
        // where the total equals the pieces, 4 and 4.
        EXPECT_EQ(linked->hideGrid(), total == 4 ? 1 : 0) << total;
        AcDbObjectPointer<QZTRBezVerlegt> source(sourceId, AcDb::kForRead);
        EXPECT_EQ(source->countBezLink(), 0) << total;
    }
}

TEST_F(BezVerlegt, AnOldLinkedLabelOfASourceWithoutCountsReadsNothingOutOfRange)
{
    const AcDbObjectId shapeId = appendShape();
    // A dash label whose marker is gone counts nothing at all.
    auto* dash = new QZTRBezVerlegt();
    // The label is appended without a marker, so its lists of counts are empty and the conversion
    // has no first entry to take.
    const AcDbObjectId sourceId = append(dash);
    const AcDbObjectId linkedId = appendLinkedLabel(shapeId, sourceId, 2);
    LabelRecord record;
    record.version = 0;
    record.markType = QZTRBezVerlegt::kLinked;
    record.source = sourceId;
    record.markIds.append(shapeId);
    AcDbObjectPointer<QZTRBezVerlegt> linked(linkedId, AcDb::kForWrite);
    ASSERT_EQ(readInto(*linked.object(), labelRecord(db_.get(), record, *linked.object())), Acad::eOk);
    // The label still becomes free although there is nothing to copy, and its counts are 0.
    EXPECT_EQ(linked->markType(), QZTRBezVerlegt::kFree);
    EXPECT_EQ(linked->getFreeBezVerlegt().pieces, 0);
    EXPECT_EQ(linked->getTotal(), 0);
}

TEST_F(BezVerlegt, ALinkedLabelRepeatsItsSourceWithItsOwnMultiplier)
{
    const AcDbObjectId shapeId = appendShape();
    const AcDbObjectId sourceId = appendFreeLabel(shapeId, counts(7, 7, 200));
    const AcDbObjectId linkedId = appendLinkedLabel(shapeId, sourceId, 2);
    {
        AcDbObjectPointer<QZTRBezVerlegt> linked(linkedId, AcDb::kForRead);
        // A free source hands on its total; the multiplier is the linked label's own.
        EXPECT_EQ(linked->getTotal(), 7);
        EXPECT_EQ(linked->getMulti(), 2);
        EXPECT_EQ(linked->getGrid(), AcArray<int>{200});
    }
    // The shape counts both labels.
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
        // Each label adds its 7 as an entry of its own; the multiplier 2 of the linked label is
        // not worked into these single pieces.
        EXPECT_EQ(shape->getSinglePieces(), (AcArray<int>{7, 7}));
    }

    // Erasing the source leaves the linked label free, counting nothing.
    {
        // Erasing the source also changes the linked label, which is why the linked label and the
        // shape were closed in the blocks above.
        AcDbObjectPointer<QZTRBezVerlegt> source(sourceId, AcDb::kForWrite);
        ASSERT_EQ(source->erase(), Acad::eOk);
    }
    AcDbObjectPointer<QZTRBezVerlegt> linked(linkedId, AcDb::kForRead);
    EXPECT_EQ(linked->markType(), QZTRBezVerlegt::kFree);
    EXPECT_EQ(linked->bezVerlegt(), AcDbObjectId::kNull);
    EXPECT_EQ(linked->getTotal(), 0);
    // The multiplier is stored with the linked label itself and outlives the source, while the
    // total came from the source and is now 0.
    EXPECT_EQ(linked->getMulti(), 2);
    linked.close();
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
    AcDbObjectPointer<QZTRPosHerausReact> links(shape->getReactorId(), AcDb::kForRead);
    // The shape's link reactor no longer lists the erased source, and the remaining label stays in
    // the list.
    EXPECT_EQ(links->getBezVerlegt(), AcDbObjectIdArray{linkedId});
}

TEST_F(BezVerlegt, AFreeTextDirectionDoesNotDriftThroughRepeatedEdits)
{
    const AcDbObjectId shapeId = appendShape();
    FreeBezVerlegtData data;
    data.rotation = 0.5;
    const AcDbObjectId labelId = appendFreeLabel(shapeId, data);
    AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForWrite);
    // The base vector is set apart from the stored rotation of 0.5 on purpose: if an edit applied
    // the rotation again, the vector would leave the y axis.
    label->setBaseVector(AcGeVector3d(0, 1, 0));
    AcGeMatrix3d move;
    move.setToTranslation(AcGeVector3d(100, 0, 0));
    // Moving the label and shifting its base point must leave the direction alone, and three
    // rounds would make even a small turn per edit add up.
    for (int i = 0; i < 3; ++i) {
        label->transformKobar(move, -1);
        label->setBasePoint(label->basePoint() + AcGeVector3d(0, 10, 0));
    }
    EXPECT_TRUE(label->baseVector().isEqualTo(AcGeVector3d(0, 1, 0)));
    // Horizontal follows the label's rotation, however often it is asked.
    ASSERT_EQ(label->setDirectMode(QZTRBezVerlegt::kHorizontal), Acad::eOk);
    for (int i = 0; i < 3; ++i)
        label->checkBasePoint(true);
    // The direction is worked out from the rotation anew each time. Three calls still give 0.5
    // radians, about (0.878, 0.479), and not 1.5.
    EXPECT_TRUE(label->baseVector().isEqualTo(AcGeVector3d(std::cos(0.5), std::sin(0.5), 0)));
}

} // namespace
