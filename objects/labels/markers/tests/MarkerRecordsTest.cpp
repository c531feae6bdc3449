// The markers' records: every kind through a saved drawing, the first format of each kind, and
// records of a newer version.
#include "MarkerDrawingFixture.h"

#include "db/DrawingFileFiler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Checks that marker objects keep their data when filed and that records from other versions are
// either understood or refused. One test appends markers to a drawing, reopens it and compares
// what comes back. The other two build records by hand: record() files the entity part and a
// version number, lets the caller's function write the rest, and hands the bytes to read(), which
// runs the marker's own reader over them. What that function writes must follow the field order of
// the version being imitated, because the filer holds plain values in sequence. The drawing in db_
// serves both the writing and the reading filer.
class MarkerRecords : public MarkerDrawing {
protected:
    // The entity part, the base version given and then what the writer adds.
    std::vector<Adesk::UInt8> record(const AcDbEntity& entity, Adesk::UInt16 version,
                                     const std::function<void(AcDbDwgFiler&)>& write)
    {
        DrawingFileFiler filer(db_.get());
        // The qualified call files just the AcDbEntity part. A virtual call would run the marker's
        // own writer and put a current record in front of the handmade one.
        entity.AcDbEntity::dwgOutFields(&filer);
        filer.writeItem(version);
        write(filer);
        return filer.takeBytes();
    }

    Acad::ErrorStatus read(AcDbEntity& entity, const std::vector<Adesk::UInt8>& bytes)
    {
        DrawingFileFiler filer(db_.get());
        // The filer reads from the caller's vector, which stays alive until the read has returned,
        // even when it is the temporary made by record().
        filer.startReading(bytes.data(), bytes.size());
        return entity.dwgInFields(&filer);
    }
};

TEST_F(MarkerRecords, EveryKindComesBackFromASavedDrawing)
{
    const AcDbObjectId sectionId = appendSection(7);
    const AcDbObjectId layer = db_->clayer();
    auto* comb = new QZTRMarkKamm();
    comb->setType(2);
    comb->setMode(1);
    comb->setNormal(0);
    auto* spider = new QZTRMarkSpinne();
    spider->setType(-2);
    auto* line = new QZTRMarkLinie();
    line->setLayerQuer(layer);
    auto* dash = new QZTRMarkStrich();
    dash->setLayerQuer(layer);
    dash->setIndex(3);
    dash->setObjectPoint(AcGePoint3d(5, 6, 0));
    AcDbObjectIdArray ids;
    ids.append(appendMark(comb, sectionId, AcGePoint3d(100, 200, 7)));
    ids.append(append(spider));
    ids.append(append(line));
    ids.append(append(dash));
    auto* free = new QZTRMarkFrei();
    free->setType(QZTRMarkFrei::kRising);
    free->setInsPoint(AcGePoint3d(1, 2, 0));
    free->setScale(50);
    free->setUnit(10);
    free->setRotation(0.5);
    ids.append(append(free));
    ids.append(sectionId);

    // The ids go in by address so that they can be brought up to date for the reopened drawing.
    // From here on the objects are reached through ids, not through the pointers made above.
    reopen(&ids);
    AcDbObjectPointer<QZTRMarkKamm> combRead(ids[0], AcDb::kForRead);
    ASSERT_EQ(combRead.openStatus(), Acad::eOk);
    EXPECT_EQ(combRead->type(), 2);
    EXPECT_EQ(combRead->mode(), 1);
    EXPECT_EQ(combRead->normal(), 0);
    EXPECT_EQ(AcDbObjectId(combRead->posAus()), ids[5]);
    // The base point comes back as it was written, its elevation too.
    EXPECT_EQ(combRead->basePoint(), AcGePoint3d(100, 200, 7));
    AcDbObjectPointer<QZTRMarkSpinne> spiderRead(ids[1], AcDb::kForRead);
    EXPECT_EQ(spiderRead->type(), -2);
    AcDbObjectPointer<QZTRMarkLinie> lineRead(ids[2], AcDb::kForRead);
    // The layer is asked from the reopened drawing again, since the id in layer was taken before
    // the reopen.
    EXPECT_EQ(lineRead->layerQuer(), db_->clayer());
    AcDbObjectPointer<QZTRMarkStrich> dashRead(ids[3], AcDb::kForRead);
    EXPECT_EQ(dashRead->index(), 3);
    EXPECT_EQ(dashRead->objectPoint(), AcGePoint3d(5, 6, 0));
    AcDbObjectPointer<QZTRMarkFrei> freeRead(ids[4], AcDb::kForRead);
    EXPECT_EQ(freeRead->type(), QZTRMarkFrei::kRising);
    EXPECT_EQ(freeRead->insPoint(), AcGePoint3d(1, 2, 0));
    EXPECT_EQ(freeRead->scale(), 50);
    EXPECT_EQ(freeRead->unit(), 10);
    EXPECT_DOUBLE_EQ(freeRead->rotation(), 0.5);
}

TEST_F(MarkerRecords, FirstFormatRecordsReadInTheirOwnOrder)
{
    const AcDbObjectId marked = appendSection(3);
    // The label slot needs nothing but an id that can be told apart from the marked object, and
    // the current layer provides one. It also fills the layer slots further down.
    const AcDbObjectId label = db_->clayer();
    const AcGePoint3d base(10, 20, 3);
    QZTRMarkKamm comb;
    // The first comb format holds base point, label, marked object and type, in that order. It has
    // no mode and no normal, so both must read back as 0. The record is complete before the read
    // begins, so one comb can supply the entity part and receive the result.
    ASSERT_EQ(read(comb, record(comb, 1, [&](AcDbDwgFiler& f) {
                  f.writeItem(base);
                  f.writeItem(AcDbSoftPointerId(label));
                  f.writeItem(AcDbHardPointerId(marked));
                  f.writeItem(Adesk::Int16(3));
              })),
              Acad::eOk);
    EXPECT_EQ(comb.type(), 3);
    EXPECT_EQ(comb.normal(), 0);
    EXPECT_EQ(comb.mode(), 0);
    EXPECT_EQ(comb.basePoint(), base);
    EXPECT_EQ(AcDbObjectId(comb.posAus()), marked);
    EXPECT_EQ(AcDbObjectId(comb.bezVerlegt()), label);

    // The old spider types counted differently: 3 was every second bar.
    const struct {
        Adesk::Int16 stored;
        Adesk::Int16 read;
    } spiderTypes[] = {{1, 2}, {2, 3}, {3, -1}, {4, -2}, {0, 0}, {5, 5}};
    // Types 1 to 4 are translated, for example a stored 4 becomes -2, while 0 and 5 come through
    // unchanged. Each pair gets a new spider, so no type is left over from the pair before.
    for (const auto& c : spiderTypes) {
        QZTRMarkSpinne spider;
        ASSERT_EQ(read(spider, record(spider, 1, [&](AcDbDwgFiler& f) {
                      f.writeItem(base);
                      f.writeItem(AcDbSoftPointerId(label));
                      f.writeItem(AcDbHardPointerId(marked));
                      f.writeItem(c.stored);
                  })),
                  Acad::eOk);
        EXPECT_EQ(spider.type(), c.read) << c.stored;
    }

    // The single spider kept the marked object before the label.
    QZTRMarkSpinneSingle single;
    // With the two ids in the other order than in the comb's record, a reader using the comb's
    // order would not return marked from posAus() and label from bezVerlegt().
    ASSERT_EQ(read(single, record(single, 1, [&](AcDbDwgFiler& f) {
                  f.writeItem(base);
                  f.writeItem(AcDbHardPointerId(marked));
                  f.writeItem(AcDbSoftPointerId(label));
              })),
              Acad::eOk);
    EXPECT_EQ(AcDbObjectId(single.posAus()), marked);
    EXPECT_EQ(AcDbObjectId(single.bezVerlegt()), label);

    // The line marker had no base point.
    QZTRMarkLinie line;
    // Four ids make up the whole record. The reader must not look for a point first, and the base
    // point stays at the origin.
    ASSERT_EQ(read(line, record(line, 1, [&](AcDbDwgFiler& f) {
                  f.writeItem(AcDbHardPointerId(marked));
                  f.writeItem(AcDbSoftPointerId(label));
                  f.writeItem(AcDbHardPointerId(label));
                  f.writeItem(AcDbHardPointerId(label));
              })),
              Acad::eOk);
    EXPECT_EQ(AcDbObjectId(line.posAus()), marked);
    EXPECT_EQ(line.layerQuer(), label);
    EXPECT_EQ(line.basePoint(), AcGePoint3d::kOrigin);

    QZTRMarkStrich dash;
    // The dash files its object point ahead of the base point. The two differ, (7,8,0) against
    // (10,20,3), so a reader that swapped them would fail on objectPoint(). The index is filed as
    // an unsigned 16-bit value between the label and the layers.
    ASSERT_EQ(read(dash, record(dash, 1, [&](AcDbDwgFiler& f) {
                  f.writeItem(AcGePoint3d(7, 8, 0));
                  f.writeItem(base);
                  f.writeItem(AcDbHardPointerId(marked));
                  f.writeItem(AcDbSoftPointerId(label));
                  f.writeItem(Adesk::UInt16(4));
                  f.writeItem(AcDbHardPointerId(label));
                  f.writeItem(AcDbHardPointerId(label));
              })),
              Acad::eOk);
    EXPECT_EQ(dash.objectPoint(), AcGePoint3d(7, 8, 0));
    EXPECT_EQ(dash.index(), 4);
    EXPECT_EQ(dash.layerQuer(), label);
    EXPECT_EQ(AcDbObjectId(dash.bezVerlegt()), label);
}

TEST_F(MarkerRecords, NewerRecordsAndDamagedOnesAreRefused)
{
    QZTRMarkKamm comb;
    // Nothing follows the version number, so the refusal has to come from the number alone, before
    // any further field is read.
    EXPECT_EQ(read(comb, record(comb, 3, [](AcDbDwgFiler&) {})), Acad::eMakeMeProxy);
    // A current base record with a newer record of the kind.
    const auto newerKind = [&](QZTRMark& mark, Adesk::UInt16 version) {
        return read(mark, record(mark, 2, [&](AcDbDwgFiler& f) {
                        f.writeItem(AcGePoint3d::kOrigin);
                        f.writeItem(AcDbSoftPointerId());
                        f.writeItem(AcDbHardPointerId());
                        f.writeItem(version);
                    }));
    };
    QZTRMarkSpinne spider;
    QZTRMarkSpinneSingle single;
    QZTRMarkLinie line;
    QZTRMarkStrich dash;
    // The comb's own record is refused as newer from version 3, those of the other four kinds from
    // version 2.
    EXPECT_EQ(newerKind(comb, 3), Acad::eMakeMeProxy);
    EXPECT_EQ(newerKind(spider, 2), Acad::eMakeMeProxy);
    EXPECT_EQ(newerKind(single, 2), Acad::eMakeMeProxy);
    EXPECT_EQ(newerKind(line, 2), Acad::eMakeMeProxy);
    EXPECT_EQ(newerKind(dash, 2), Acad::eMakeMeProxy);
    QZTRMarkFrei free;
    EXPECT_EQ(read(free, record(free, 3, [](AcDbDwgFiler&) {})), Acad::eMakeMeProxy);
    // A record cut short is an error, not a marker of zeros.
    EXPECT_NE(newerKind(comb, 2), Acad::eOk);
}

} // namespace
