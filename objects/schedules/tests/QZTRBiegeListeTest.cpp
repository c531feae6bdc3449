// The bending schedule as a user gets it: created as the list command does, computed from the
// drawing's positions into its block record, copied, erased and read back.
#include "ScheduleDrawingFixture.h"

#include "GoldenFile.h"
#include "KOBAR_Diameters.h"
#include "KobarDictionary.h"
#include "ListUpdates.h"
#include "ScheduleChanges.h"
#include "ScheduleRows.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbText.h"
#include "db/DrawingFileFiler.h"
#include "ed/SystemVariables.h"
#include "win/Utf8.h"

#include <climits>
#include <memory>
#include <string>

namespace {

class BiegeListeTest : public ScheduleDrawing {
protected:
    // As the command that places a schedule makes it.
    AcDbObjectId appendSchedule()
    {
        auto* schedule = new QZTRBiegeListe();
        EXPECT_TRUE(schedule->createBlockRecord());
        schedule->setPosition(AcGePoint3d::kOrigin);
        schedule->takeSystemLayersAndStyles();
        AcDbObjectId id;
        EXPECT_TRUE(appendToModelSpace(id, schedule, false));
        schedule->calculateBlockRecord();
        schedule->alignBlockReference();
        schedule->resetBlockReferenceSize();
        schedule->close();
        return id;
    }

    static void recalculate(AcDbObjectId scheduleId)
    {
        AcDbObjectPointer<QZTRBiegeListe> schedule(scheduleId, AcDb::kForWrite);
        ASSERT_EQ(schedule.openStatus(), Acad::eOk);
        schedule->calculateBlockRecord();
    }

    static AcDbObjectId recordOf(AcDbObjectId scheduleId)
    {
        AcDbObjectPointer<QZTRBiegeListe> schedule(scheduleId, AcDb::kForRead);
        return schedule->blockTableRecord();
    }

    static bool isErasedObject(AcDbObjectId id)
    {
        AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead, true);
        return object.openStatus() == Acad::eOk && object->isErased();
    }

    static int entityCount(AcDbObjectId recordId)
    {
        AcDbObjectPointer<AcDbBlockTableRecord> record(recordId, AcDb::kForRead);
        AcDbBlockTableRecordIterator* iterator = nullptr;
        record->newIterator(iterator);
        int count = 0;
        for (; !iterator->done(); iterator->step())
            ++count;
        delete iterator;
        return count;
    }

    // The positions 1 to 14 of the golden schedule: bars of three diameters, a stirrup, a bent
    // bar, one shape with two variable legs and two special shapes.
    void appendFourteenPositions()
    {
        const int diameters[] = {8, 10, 12, 14, 16, 20, 25, 10, 12, 8, 16, 10};
        for (int number = 1; number <= 12; ++number) {
            const double length = 1000.0 + 250.0 * number;
            if (number % 4 == 0)
                appendShape(number, diameters[number - 1], {{0, 0}, {length, 0}, {length, 400}, {0, 400}, {0, 0}});
            else if (number % 3 == 0)
                appendShape(number, diameters[number - 1], {{0, 0}, {length, 0}, {length + 300, 300}});
            else
                appendShape(number, diameters[number - 1], {{0, 0}, {length, 0}});
        }
        const AcDbObjectId variable = appendShape(13, 12, {{0, 0}, {2000, 0}, {2000, 600}, {0, 600}});
        makeVariable(variable, 2000, 1500.0, 2500.0);
        makeVariable(variable, 600, 500.0, 700.0);
        auto* helix = new QZTRDivHeraus();
        helix->setNumber(14);
        helix->setDiameter(10);
        helix->setType(0);
        helix->setItem_a(400);
        helix->setItem_b(100);
        helix->setItem_c(5);
        EXPECT_TRUE(appendToHerausContainer(appendToModel(helix)));
    }

    std::string dumpOf(AcDbObjectId scheduleId)
    {
        const IdNamer layerName = [this](const AcDbObjectId& id) {
            AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
            if (layer.openStatus() != Acad::eOk)
                return std::string("-");
            const ACHAR* name = nullptr;
            layer->getName(name);
            return toUtf8(name != nullptr ? name : L"");
        };
        return dumpPrimitives(drawn<QZTRBiegeListe>(scheduleId), 2, layerName);
    }
};

TEST_F(BiegeListeTest, FourteenPositionsFillTwoColumnBlocksWithTotalsTablesAndAppendix)
{
    appendFourteenPositions();
    const AcDbObjectId scheduleId = appendSchedule();
    const std::vector<std::wstring> texts = textsOf(drawn<QZTRBiegeListe>(scheduleId));
    // Title and headings repeat in each block.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), L"B I E G E L I S T E  -  S T A B S T A H L"), 2);
    EXPECT_TRUE(contains(texts, L"A N H A N G  -  D E L T A L Ä N G E N"));
    expectMatchesGoldenIn(KOBAR_TEST_SOURCE_DIR, "bending-schedule-14.txt", dumpOf(scheduleId));
}

TEST_F(BiegeListeTest, ARowWeighsItsRunningMetresAndTotalsAddThePrintedValues)
{
    const ScheduleRowTexts row = scheduleRowTexts({.pieces = 7, .multi = 2, .diameter = 12, .length = 2350}, 0.888);
    EXPECT_EQ(row.pieces, L"14");
    EXPECT_EQ(row.length, L"2.35");
    // 7 x 2.35 m x 2 = 32.9 m of 0.888 kg/m.
    EXPECT_EQ(row.metres, L"32.90");
    EXPECT_EQ(row.weight, L"29.22");

    // 1.234 m and 2.346 m of one diameter print as 1.23 and 2.35: the diameter's total is 3.58.
    KOBAR_Diameters diameters(AcArray<int>{12}, AcArray<double>{0.888});
    for (int length : {1234, 2346})
        diameters.addLength(
            12, scheduleRowTexts({.pieces = 1, .multi = 1, .diameter = 12, .length = length}, 0.888).printedMetres);
    EXPECT_DOUBLE_EQ(diameters.getTotal(12), 3.58);
    EXPECT_DOUBLE_EQ(printedValue(L"3,58"), 3.58);
}

TEST_F(BiegeListeTest, ARowCountsMoreBarsThanAnIntHolds)
{
    const ScheduleRowTexts row =
        scheduleRowTexts({.pieces = INT_MAX, .multi = 65535, .diameter = 12, .length = 1000}, 0.888);
    EXPECT_EQ(row.pieces, L"140735340806145");
    EXPECT_EQ(row.metres, L"140735340806145.00");
}

TEST_F(BiegeListeTest, WeightGroupsFollowTheDiameters)
{
    for (const auto& [diameter, group] : {std::pair{8, 1}, {11, 1}, {12, 2}, {19, 2}, {20, 3}, {35, 3}, {36, 4}})
        EXPECT_EQ(weightGroup(diameter), group) << diameter;
}

TEST_F(BiegeListeTest, AChangedPositionShowsOnlyAfterTheTableIsRecomputed)
{
    const AcDbObjectId shapeId = appendShape(1, 12, {{0, 0}, {1000, 0}});
    const AcDbObjectId scheduleId = appendSchedule();
    EXPECT_TRUE(contains(textsOf(drawn<QZTRBiegeListe>(scheduleId)), L"12"));
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
        shape->setDiameter(16);
    }
    EXPECT_FALSE(contains(textsOf(drawn<QZTRBiegeListe>(scheduleId)), L"16"));
    recalculate(scheduleId);
    EXPECT_TRUE(contains(textsOf(drawn<QZTRBiegeListe>(scheduleId)), L"16"));
}

// What the list module's Update asks: every schedule of the drawing counts its table anew from
// nothing counted, so that a table changed behind the schedule's back (where no change it follows
// tells) shows the drawing again.
TEST_F(BiegeListeTest, RecalculatingCountsEverySchedulesTableAnew)
{
    appendShape(1, 12, {{0, 0}, {1000, 0}});
    const AcDbObjectId scheduleId = appendSchedule();
    ScheduleChanges::follow(db.get());
    std::wstring total;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> record(recordOf(scheduleId), AcDb::kForRead);
        AcDbBlockTableRecordIterator* iterator = nullptr;
        record->newIterator(iterator);
        const std::unique_ptr<AcDbBlockTableRecordIterator> owned(iterator);
        for (; !iterator->done(); iterator->step()) {
            AcDbObjectId id;
            iterator->getEntityId(id);
            AcDbObjectPointer<AcDbText> text(id, AcDb::kForWrite);
            if (text.openStatus() != Acad::eOk || std::wstring(text->textStringConst()).find(L"Gesamtgewicht") != 0)
                continue;
            total = text->textStringConst();
            text->setTextString(L"Gesamtgewicht [kg]   93.93");
        }
    }
    ASSERT_FALSE(total.empty());
    recalculate(scheduleId);
    EXPECT_TRUE(contains(textsOf(drawn<QZTRBiegeListe>(scheduleId)), L"Gesamtgewicht [kg]   93.93"))
        << "nothing the count follows changed";
    recalculateBendingSchedules();
    const std::vector<std::wstring> texts = textsOf(drawn<QZTRBiegeListe>(scheduleId));
    EXPECT_TRUE(contains(texts, total));
    EXPECT_FALSE(contains(texts, L"Gesamtgewicht [kg]   93.93"));
    ScheduleChanges::forget(db.get());
}

// A height that leaves no room for a row came from a damaged drawing: it is read as the least
// height a row needs, and the table is computed all the same.
TEST_F(BiegeListeTest, AMaximumHeightBelowOneRowIsReadAsTheLeastThatHoldsOne)
{
    for (int number = 1; number <= 3; ++number)
        appendShape(number, 10, {{0, 0}, {1000.0 * number, 0}});
    const AcDbObjectId scheduleId = appendSchedule();
    DrawingFileFiler filer(db.get());
    {
        AcDbObjectPointer<QZTRBiegeListe> schedule(scheduleId, AcDb::kForRead);
        schedule->QZTRScaledEntity::dwgOutFields(&filer);
    }
    filer.writeItem(Adesk::UInt16(1));
    filer.writeItem(Adesk::UInt8(0));
    filer.writeItem(AcDbSoftPointerId());
    for (int id = 0; id < 12; ++id)
        filer.writeItem(AcDbHardPointerId());
    filer.writeItem(Adesk::UInt16(0));
    filer.writeItem(Adesk::UInt16(0));
    filer.writeItem(CString(L"TL"));
    filer.writeItem(0.0);
    filer.writeItem(30.0);
    filer.rewind();
    AcDbObjectPointer<QZTRBiegeListe> schedule(scheduleId, AcDb::kForWrite);
    const AcDbObjectId recordId = schedule->blockTableRecord();
    ASSERT_EQ(schedule->dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(schedule->maxHeight(), QZTRBiegeListe::kMinimumMaxHeight);
    EXPECT_TRUE(schedule->blockTableRecord().isNull()) << "a record without reference draws nothing";
    schedule->setBlockTableRecord(recordId);
    schedule->createBlockRecord();
    schedule->calculateBlockRecord();
    EXPECT_GT(entityCount(schedule->blockTableRecord()), 0);
}

TEST_F(BiegeListeTest, ACopyKeepsItsOwnTableWhenTheOriginalIsRecomputed)
{
    const AcDbObjectId shapeId = appendShape(1, 12, {{0, 0}, {1000, 0}});
    const AcDbObjectId scheduleId = appendSchedule();
    AcDbIdMapping idMap;
    AcDbObjectIdArray ids;
    ids.append(scheduleId);
    SystemVariables::instance().setValue(L"CMDNAMES", std::wstring(L"COPY"));
    ASSERT_EQ(db->deepCloneObjects(ids, db->currentSpaceId(), idMap), Acad::eOk);
    SystemVariables::instance().setValue(L"CMDNAMES", std::wstring());
    AcDbIdPair pair(scheduleId, AcDbObjectId::kNull, false);
    ASSERT_TRUE(idMap.compute(pair));
    const AcDbObjectId copyId = pair.value();
    ASSERT_FALSE(copyId.isNull());
    EXPECT_NE(recordOf(copyId), recordOf(scheduleId));
    EXPECT_EQ(entityCount(recordOf(copyId)), entityCount(recordOf(scheduleId)));
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
        shape->setDiameter(16);
    }
    recalculate(scheduleId);
    EXPECT_TRUE(contains(textsOf(drawn<QZTRBiegeListe>(scheduleId)), L"16"));
    EXPECT_FALSE(contains(textsOf(drawn<QZTRBiegeListe>(copyId)), L"16"));
}

TEST_F(BiegeListeTest, ItsRecordsGoWhenTheyAreReplacedOrTheScheduleIsErased)
{
    const AcDbObjectId scheduleId = appendSchedule();
    const AcDbObjectId first = recordOf(scheduleId);
    {
        AcDbObjectPointer<QZTRBiegeListe> schedule(scheduleId, AcDb::kForWrite);
        ASSERT_TRUE(schedule->createBlockRecord());
    }
    EXPECT_TRUE(isErasedObject(first));
    const AcDbObjectId second = recordOf(scheduleId);
    {
        AcDbObjectPointer<QZTRBiegeListe> schedule(scheduleId, AcDb::kForWrite);
        ASSERT_EQ(schedule->erase(), Acad::eOk);
    }
    EXPECT_TRUE(isErasedObject(second));
}

TEST_F(BiegeListeTest, AScaleIsRefusedAndAMoveTakesOnlyThePlacement)
{
    const AcDbObjectId scheduleId = appendSchedule();
    AcDbObjectPointer<QZTRBiegeListe> schedule(scheduleId, AcDb::kForWrite);
    AcGeMatrix3d scale;
    scale.setToScaling(2.0);
    EXPECT_EQ(schedule->transformBy(scale), Acad::eNotImplementedYet);
    EXPECT_EQ(schedule->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 20, 0))), Acad::eOk);
    EXPECT_TRUE(schedule->position().isEqualTo(AcGePoint3d(10, 20, 0)));
}

TEST_F(BiegeListeTest, AnEmptyDrawingGetsTheSectionsAndNoDictionary)
{
    const AcDbObjectId scheduleId = appendSchedule();
    const std::vector<std::wstring> texts = textsOf(drawn<QZTRBiegeListe>(scheduleId));
    EXPECT_FALSE(contains(texts, L"B I E G E L I S T E  -  S T A B S T A H L"));
    EXPECT_TRUE(contains(texts, L"Gesamtgewicht [kg]   0.00"));
    EXPECT_TRUE(kobarEntryId(db.get(), kPosHerausContainerKey).isNull());
}

} // namespace
