/*
 * Pins down what an empty drawing contains. One set of checks, expectTemplateContents and
 * expectLayout, runs on a database just constructed and again on one that was saved and reopened,
 * so both must hold the same tables, defaults, dictionaries and layouts. A last test saves two new
 * databases and compares the files byte for byte.
 */
#include "SymbolTableTestSupport.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbDimStyleTable.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayout.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbLinetypeTable.h"
#include "db/AcDbRegAppTable.h"
#include "db/AcDbTextStyleTable.h"
#include "db/AcDbViewport.h"

#include <fstream>
#include <iterator>

namespace {

// The table is given as a member function of the database, so one constant list serves whichever
// database is being checked.
struct ExpectedRecord {
    AcDbObjectId (AcDbDatabase::*table)() const;
    const ACHAR* name;
};

// The records a new drawing has, table by table.
const ExpectedRecord kTemplateRecords[] = {
    {&AcDbDatabase::blockTableId, ACDB_MODEL_SPACE},
    {&AcDbDatabase::blockTableId, ACDB_PAPER_SPACE},
    {&AcDbDatabase::layerTableId, L"0"},
    {&AcDbDatabase::linetypeTableId, L"ByBlock"},
    {&AcDbDatabase::linetypeTableId, L"ByLayer"},
    {&AcDbDatabase::linetypeTableId, L"Continuous"},
    {&AcDbDatabase::textStyleTableId, L"Standard"},
    {&AcDbDatabase::dimStyleTableId, L"ISO-25"},
    {&AcDbDatabase::dimStyleTableId, L"Standard"},
    {&AcDbDatabase::regAppTableId, L"ACAD"},
};

// The ASSERT macros leave only this function, so a test carries on with its layout checks after a
// failure in here.
void expectTemplateContents(AcDbDatabase& db)
{
    // Reports each missing record by name and goes on, so one run shows everything that is absent.
    for (const ExpectedRecord& expected : kTemplateRecords)
        EXPECT_FALSE(recordIdIn((db.*expected.table)(), expected.name).isNull()) << expected.name;

    // The ids the database keeps for quick access must be the same objects that a lookup by name
    // finds; after reopening this shows that both were restored consistently.
    EXPECT_EQ(db.layerZero(), recordIdIn(db.layerTableId(), L"0"));
    EXPECT_EQ(db.clayer(), db.layerZero());
    EXPECT_EQ(db.celtype(), db.byLayerLinetype());
    EXPECT_EQ(db.textstyle(), recordIdIn(db.textStyleTableId(), L"Standard"));
    // Two dimension styles exist, and the metric one is current, not Standard.
    EXPECT_EQ(db.dimstyle(), recordIdIn(db.dimStyleTableId(), L"ISO-25"));
    EXPECT_EQ(db.rootObjectId(AcDbDatabase::kModelSpace), recordIdIn(db.blockTableId(), ACDB_MODEL_SPACE));
    EXPECT_EQ(db.rootObjectId(AcDbDatabase::kPaperSpace), recordIdIn(db.blockTableId(), ACDB_PAPER_SPACE));
    EXPECT_TRUE(db.tilemode());

    AcDbObjectPointer<AcDbLayerTableRecord> layer(db.layerZero(), AcDb::kForRead);
    ASSERT_EQ(layer.openStatus(), Acad::eOk);
    EXPECT_EQ(layer->color().colorIndex(), 7);
    EXPECT_EQ(layer->linetypeObjectId(), db.continuousLinetype());
    EXPECT_TRUE(layer->isPlottable());
    EXPECT_FALSE(layer->isOff());
    EXPECT_FALSE(layer->isFrozen());

    AcDbObjectPointer<AcDbDimStyleTableRecord> iso(db.dimstyle(), AcDb::kForRead);
    ASSERT_EQ(iso.openStatus(), Acad::eOk);
    // These values tell the metric style from others: text 2.5 units high and a comma as the
    // decimal separator.
    EXPECT_DOUBLE_EQ(iso->dimtxt(), 2.5);
    EXPECT_EQ(iso->dimdsep(), L',');
    EXPECT_EQ(iso->dimtxsty(), db.textstyle());

    AcDbObjectPointer<AcDbDictionary> named(db.namedObjectsDictionaryId(), AcDb::kForRead);
    ASSERT_EQ(named.openStatus(), Acad::eOk);
    for (const ACHAR* key : {L"ACAD_LAYOUT", L"ACAD_GROUP", L"ACAD_PLOTSETTINGS", L"ACAD_PLOTSTYLENAME"})
        EXPECT_TRUE(named->has(key)) << key;
    AcDbObjectId layoutDictionaryId;
    // The dictionary is reachable by its key and through the database's own accessor, and both
    // ways must lead to the same object.
    named->getAt(L"ACAD_LAYOUT", layoutDictionaryId);
    EXPECT_EQ(layoutDictionaryId, db.layoutDictionaryId());
}

// Layout name, tab, block name and the number of viewports on the block.
void expectLayout(AcDbDatabase& db, const ACHAR* name, int tabOrder, const ACHAR* blockName, int viewports)
{
    AcDbLayout* layout = nullptr;
    ASSERT_EQ(acdbLayoutManager()->getLayoutNamed(name, layout, AcDb::kForRead, &db), Acad::eOk) << name;
    const AcDbObjectId blockId = layout->getBlockTableRecordId();
    EXPECT_EQ(layout->getTabOrder(), tabOrder);
    // The id is read while the layout is still open; after close the pointer must not be used.
    const AcDbObjectId layoutId = layout->objectId();
    layout->close();

    EXPECT_EQ(recordName(blockId), blockName);
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    ASSERT_EQ(block.openStatus(), Acad::eOk);
    EXPECT_TRUE(block->isLayout());
    // Layout and block refer to each other, so the link is checked in both directions.
    EXPECT_EQ(block->getLayoutId(), layoutId);
    AcDbBlockTableRecordIterator* iterator = nullptr;
    // The caller owns the iterator and deletes it after the loop.
    block->newIterator(iterator);
    int found = 0;
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId entityId;
        iterator->getEntityId(entityId);
        // Comparing the class recorded with the id avoids opening the entities; only exact
        // viewports count, not derived classes.
        found += entityId.objectClass() == AcDbViewport::desc() ? 1 : 0;
    }
    delete iterator;
    EXPECT_EQ(found, viewports);
}

} // namespace

TEST(NewDatabase, HoldsWhatAMetricTemplateHolds)
{
    AcDbDatabase db;
    expectTemplateContents(db);
    EXPECT_EQ(acdbLayoutManager()->countLayouts(&db), 2);
    // Model has tab 0 and no viewport; Layout1 follows with tab 1 and exactly one on its block.
    expectLayout(db, L"Model", 0, ACDB_MODEL_SPACE, 0);
    expectLayout(db, L"Layout1", 1, ACDB_PAPER_SPACE, 1);
}

TEST(NewDatabase, KeepsItsContentsThroughSaveAndOpen)
{
    DrawingRoundTrip files;
    AcDbDatabase db;
    std::unique_ptr<AcDbDatabase> reopened = files.reopen(db);
    expectTemplateContents(*reopened);
    expectLayout(*reopened, L"Model", 0, ACDB_MODEL_SPACE, 0);
    expectLayout(*reopened, L"Layout1", 1, ACDB_PAPER_SPACE, 1);
}

// Equal files mean that nothing that differs between two databases, such as a time or a random id,
// gets into a new drawing's file.
TEST(NewDatabase, IsTheSameDrawingEveryTime)
{
    DrawingRoundTrip files;
    AcDbDatabase first;
    AcDbDatabase second;
    const std::filesystem::path a = files.folder() / "a.kdw";
    const std::filesystem::path b = files.folder() / "b.kdw";
    ASSERT_EQ(first.saveAs(a.wstring().c_str()), Acad::eOk);
    ASSERT_EQ(second.saveAs(b.wstring().c_str()), Acad::eOk);
    std::ifstream fa(a, std::ios::binary);
    std::ifstream fb(b, std::ios::binary);
    // The extra parentheses around the first argument keep the line from being read as a function
    // declaration.
    const std::string bytesA((std::istreambuf_iterator<char>(fa)), std::istreambuf_iterator<char>());
    const std::string bytesB((std::istreambuf_iterator<char>(fb)), std::istreambuf_iterator<char>());
    // Two files that could not be read would both give empty strings and compare equal, so
    // emptiness is ruled out first.
    EXPECT_FALSE(bytesA.empty());
    EXPECT_EQ(bytesA, bytesB);
}
