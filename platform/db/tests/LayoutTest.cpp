/*
 * Checks the layout manager: switching, creating, renaming, deleting, undo, and saving with a
 * paper layout current. Layouts are addressed by name without regard to case, while the tests hold
 * on to the ids of their blocks. That matters because a switch between paper layouts moves the
 * name "*Paper_Space" from one block to another, so an id stays with its layout and a block name
 * does not. The helpers open a layout, copy one value and close it again, which leaves nothing
 * open when the next manager call needs to change it.
 */
#include "SymbolTableTestSupport.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbLayout.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbLine.h"
#include "db/AcDbViewport.h"

#include <vector>

namespace {

// With allowModel false the answer is the active paper layout, even while the model tab is
// current.
std::wstring activeLayoutName(AcDbDatabase& db, bool allowModel = true)
{
    std::wstring name;
    acdbLayoutManager()->getActiveLayoutName(name, allowModel, &db);
    return name;
}

// Returns a null id when the layout cannot be opened. On success getLayoutNamed leaves the layout
// open, so the id is copied out before close and the pointer is not used afterwards.
AcDbObjectId blockOfLayout(AcDbDatabase& db, const ACHAR* layoutName)
{
    AcDbLayout* layout = nullptr;
    if (acdbLayoutManager()->getLayoutNamed(layoutName, layout, AcDb::kForRead, &db) != Acad::eOk)
        return AcDbObjectId::kNull;
    const AcDbObjectId blockId = layout->getBlockTableRecordId();
    layout->close();
    return blockId;
}

// Returns -1 for a layout that cannot be opened; this cannot be mistaken for a real tab, because
// Model has tab 0 and paper layouts follow from 1.
int tabOf(AcDbDatabase& db, const ACHAR* layoutName)
{
    AcDbLayout* layout = nullptr;
    if (acdbLayoutManager()->getLayoutNamed(layoutName, layout, AcDb::kForRead, &db) != Acad::eOk)
        return -1;
    const int tab = layout->getTabOrder();
    layout->close();
    return tab;
}

// Gives a block some content, so a test can tell whether that content is erased along with the
// block. After a successful append the database owns the line, so it is closed here and not
// deleted.
AcDbObjectId appendLine(AcDbObjectId blockId)
{
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    AcDbObjectId lineId;
    EXPECT_EQ(block->appendAcDbEntity(lineId, line), Acad::eOk);
    line->close();
    return lineId;
}

} // namespace

TEST(LayoutManager, SwitchesBetweenModelAndPaperLayouts)
{
    AcDbDatabase db;
    AcDbLayoutManager* manager = acdbLayoutManager();
    const AcDbObjectId modelSpace = db.rootObjectId(AcDbDatabase::kModelSpace);
    AcDbObjectId second;
    AcDbObjectId secondBlock;
    ASSERT_EQ(manager->createLayout(L"Schnitte", second, secondBlock, &db), Acad::eOk);
    // Layout1 already holds "*Paper_Space", so the block of the second paper layout gets the
    // numbered name.
    EXPECT_EQ(recordName(secondBlock), L"*Paper_Space0");
    const AcDbObjectId firstBlock = blockOfLayout(db, L"Layout1");

    EXPECT_EQ(activeLayoutName(db), L"Model");
    // The model tab is current, yet Layout1 is already remembered as the paper layout to return
    // to.
    EXPECT_EQ(activeLayoutName(db, false), L"Layout1");
    EXPECT_EQ(manager->getActiveLayoutBTRId(&db), modelSpace);

    // The switch is asked for in capitals, but the active name comes back in the spelling given at
    // creation.
    ASSERT_EQ(manager->setCurrentLayout(L"SCHNITTE", &db), Acad::eOk);
    EXPECT_FALSE(db.tilemode());
    EXPECT_EQ(activeLayoutName(db), L"Schnitte");
    EXPECT_EQ(manager->getActiveLayoutBTRId(&db), secondBlock);
    // The active paper layout's block is the one named "*Paper_Space".
    EXPECT_EQ(recordName(secondBlock), L"*Paper_Space");
    // The two blocks have swapped names: the one that was "*Paper_Space" took over the
    // "*Paper_Space0" that the newly active block gave up.
    EXPECT_EQ(recordName(firstBlock), L"*Paper_Space0");
    EXPECT_EQ(db.rootObjectId(AcDbDatabase::kPaperSpace), secondBlock);
    EXPECT_EQ(recordIdIn(db.blockTableId(), ACDB_PAPER_SPACE), secondBlock);

    ASSERT_EQ(manager->setCurrentLayout(L"layout1", &db), Acad::eOk);
    EXPECT_EQ(manager->getActiveLayoutBTRId(&db), firstBlock);
    EXPECT_EQ(recordName(firstBlock), L"*Paper_Space");

    ASSERT_EQ(manager->setCurrentLayout(L"model", &db), Acad::eOk);
    EXPECT_TRUE(db.tilemode());
    EXPECT_EQ(manager->getActiveLayoutBTRId(&db), modelSpace);
    // Going to the model tab leaves the block names alone, so Layout1 stays the active paper
    // layout behind it.
    EXPECT_EQ(activeLayoutName(db, false), L"Layout1");

    EXPECT_EQ(manager->setCurrentLayout(L"Ansichten", &db), Acad::eKeyNotFound);
    // A failed switch must not leave the model tab.
    EXPECT_TRUE(db.tilemode());
}

TEST(LayoutManager, WorksOnTheWorkingDatabaseByDefault)
{
    AcDbDatabase db;
    WorkingDatabase working(&db);
    // No database is passed in these calls, so the manager falls back to the working database of
    // the host services.
    EXPECT_TRUE(acdbLayoutManager()->layoutExists(L"LAYOUT1"));
    EXPECT_EQ(acdbLayoutManager()->countLayouts(), 2);
    ASSERT_EQ(acdbLayoutManager()->setCurrentLayout(L"Layout1"), Acad::eOk);
    EXPECT_EQ(acdbLayoutManager()->getActiveLayoutBTRId(), db.rootObjectId(AcDbDatabase::kPaperSpace));
    // With no working database, a call that returns a status reports eNoDatabase and one that
    // returns an id gives a null id.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(acdbLayoutManager()->setCurrentLayout(L"Layout1"), Acad::eNoDatabase);
    EXPECT_TRUE(acdbLayoutManager()->getActiveLayoutBTRId().isNull());
}

TEST(LayoutManager, CreatesRenamesAndDeletesLayouts)
{
    AcDbDatabase db;
    AcDbLayoutManager* manager = acdbLayoutManager();
    AcDbObjectId layoutId;
    AcDbObjectId blockId;
    // Tabs are handed out in order: Model 0, Layout1 1, then Plan 1, Plan 2 and Plan 3 at 2, 3 and
    // 4.
    for (const ACHAR* name : {L"Plan 1", L"Plan 2", L"Plan 3"})
        ASSERT_EQ(manager->createLayout(name, layoutId, blockId, &db), Acad::eOk) << name;
    EXPECT_EQ(manager->createLayout(L"PLAN 2", layoutId, blockId, &db), Acad::eDuplicateRecord);
    EXPECT_EQ(manager->createLayout(L"Plan:4", layoutId, blockId, &db), Acad::eInvalidInput);
    EXPECT_EQ(manager->createLayout(L"model", layoutId, blockId, &db), Acad::eDuplicateRecord);
    // Model, Layout1 and the three plans make 5, so none of the refused creations left a layout
    // behind.
    EXPECT_EQ(manager->countLayouts(&db), 5);
    EXPECT_EQ(tabOf(db, L"Plan 3"), 4);

    EXPECT_EQ(manager->renameLayout(L"Plan 1", L"Grundriss", &db), Acad::eOk);
    EXPECT_FALSE(manager->layoutExists(L"Plan 1", &db));
    EXPECT_TRUE(manager->layoutExists(L"grundriss", &db));
    // A change of case alone is allowed: the layout's own entry does not count as a duplicate of
    // the new name.
    EXPECT_EQ(manager->renameLayout(L"Grundriss", L"GRUNDRISS", &db), Acad::eOk);
    EXPECT_EQ(manager->renameLayout(L"Grundriss", L"Plan 2", &db), Acad::eDuplicateRecord);
    EXPECT_EQ(manager->renameLayout(L"Grundriss", L"a|b", &db), Acad::eInvalidInput);
    EXPECT_EQ(manager->renameLayout(L"Model", L"Modell", &db), Acad::eNotApplicable);
    EXPECT_EQ(manager->renameLayout(L"Fehlt", L"Neu", &db), Acad::eKeyNotFound);
    // The layout dictionary is keyed by layout name, so a rename has to move the key as well as
    // change the layout.
    AcDbObjectPointer<AcDbDictionary> layouts(db.layoutDictionaryId(), AcDb::kForRead);
    EXPECT_TRUE(layouts->has(L"GRUNDRISS"));
    EXPECT_FALSE(layouts->has(L"Plan 1"));
    // Closed by hand because the deletions below have to change this dictionary, and the pointer
    // would otherwise hold it open to the end of the test.
    layouts.close();

    // Deleting the active paper layout hands over to the next tab; the rest move up.
    ASSERT_EQ(manager->setCurrentLayout(L"Plan 2", &db), Acad::eOk);
    // The ids are taken before the deletion, since the name no longer leads to the block
    // afterwards.
    const AcDbObjectId doomedBlock = blockOfLayout(db, L"Plan 2");
    const AcDbObjectId lineOnIt = appendLine(doomedBlock);
    const AcDbObjectId nextBlock = blockOfLayout(db, L"Plan 3");
    ASSERT_EQ(manager->deleteLayout(L"plan 2", &db), Acad::eOk);
    EXPECT_FALSE(manager->layoutExists(L"Plan 2", &db));
    EXPECT_TRUE(doomedBlock.isErased());
    EXPECT_TRUE(lineOnIt.isErased());
    // Plan 3 takes over everything that marks the active paper layout: its block is the active
    // one, it carries the plain "*Paper_Space" name, and its tab drops from 4 to 3. Grundriss
    // stood before the deleted tab and keeps 2.
    EXPECT_EQ(manager->getActiveLayoutBTRId(&db), nextBlock);
    EXPECT_EQ(recordName(nextBlock), ACDB_PAPER_SPACE);
    EXPECT_EQ(activeLayoutName(db), L"Plan 3");
    EXPECT_EQ(tabOf(db, L"Plan 3"), 3);
    EXPECT_EQ(tabOf(db, L"Grundriss"), 2);
    EXPECT_EQ(manager->countLayouts(&db), 4);

    EXPECT_EQ(manager->deleteLayout(L"Model", &db), Acad::eNotApplicable);
    EXPECT_EQ(manager->deleteLayout(L"Fehlt", &db), Acad::eKeyNotFound);
    // Removing Layout1 and Grundriss moves Plan 3 from tab 3 to 2 and then to 1. It is now the
    // last paper layout, and a drawing must keep one, so its deletion is refused.
    ASSERT_EQ(manager->deleteLayout(L"Layout1", &db), Acad::eOk);
    ASSERT_EQ(manager->deleteLayout(L"Grundriss", &db), Acad::eOk);
    EXPECT_EQ(manager->deleteLayout(L"Plan 3", &db), Acad::eNotApplicable);
    EXPECT_EQ(manager->countLayouts(&db), 2);
    EXPECT_EQ(tabOf(db, L"Plan 3"), 1);

    // A layout name that was deleted can be used again.
    ASSERT_EQ(manager->createLayout(L"Plan 2", layoutId, blockId, &db), Acad::eOk);
    EXPECT_EQ(tabOf(db, L"Plan 2"), 2);
}

TEST(LayoutManager, UndoOfASwitchRestoresTheBlockNames)
{
    AcDbDatabase db;
    AcDbLayoutManager* manager = acdbLayoutManager();
    AcDbObjectId layoutId;
    AcDbObjectId blockId;
    ASSERT_EQ(manager->createLayout(L"Details", layoutId, blockId, &db), Acad::eOk);
    const AcDbObjectId firstBlock = blockOfLayout(db, L"Layout1");
    // Layout1 is made current before the group begins, so the undo has to return to a paper layout
    // and not to the model tab.
    ASSERT_EQ(manager->setCurrentLayout(L"Layout1", &db), Acad::eOk);
    db.beginUndoGroup();
    ASSERT_EQ(manager->setCurrentLayout(L"Details", &db), Acad::eOk);
    db.endUndoGroup();
    // Makes sure the switch took effect; otherwise the checks after the undo would pass without
    // anything having been undone.
    ASSERT_EQ(db.currentSpaceId(), blockId);
    ASSERT_EQ(db.undoLastGroup(), Acad::eOk);
    EXPECT_FALSE(db.tilemode());
    // Undo has to revert both block names together with the current space; restoring only one of
    // them would leave the active layout and "*Paper_Space" pointing at different blocks.
    EXPECT_EQ(recordName(firstBlock), ACDB_PAPER_SPACE);
    EXPECT_EQ(recordName(blockId), L"*Paper_Space0");
    EXPECT_EQ(manager->getActiveLayoutBTRId(&db), firstBlock);
    EXPECT_EQ(db.currentSpaceId(), firstBlock);
    EXPECT_EQ(activeLayoutName(db), L"Layout1");
}

TEST(LayoutManager, TheCurrentLayoutSurvivesSaveAndOpen)
{
    DrawingRoundTrip files;
    AcDbDatabase db;
    AcDbObjectId layoutId;
    AcDbObjectId blockId;
    ASSERT_EQ(acdbLayoutManager()->createLayout(L"Bewehrung", layoutId, blockId, &db), Acad::eOk);
    ASSERT_EQ(acdbLayoutManager()->setCurrentLayout(L"Bewehrung", &db), Acad::eOk);
    std::unique_ptr<AcDbDatabase> reopened = files.reopen(db);
    EXPECT_FALSE(reopened->tilemode());
    EXPECT_EQ(activeLayoutName(*reopened), L"Bewehrung");
    // Ids from db mean nothing in the reopened drawing, so the block is found again by its
    // layout's name.
    EXPECT_EQ(acdbLayoutManager()->getActiveLayoutBTRId(reopened.get()), blockOfLayout(*reopened, L"Bewehrung"));
    EXPECT_EQ(reopened->rootObjectId(AcDbDatabase::kPaperSpace), blockOfLayout(*reopened, L"Bewehrung"));
    EXPECT_EQ(tabOf(*reopened, L"Bewehrung"), 2);
}

TEST(Layout, ItsBlockCannotBeErasedWhileTheLayoutLives)
{
    AcDbDatabase db;
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockOfLayout(db, L"Layout1"), AcDb::kForWrite);
    // The block belongs to a layout, so neither erasing nor renaming it directly is allowed; the
    // tests above do both through the layout manager.
    EXPECT_EQ(block->erase(), Acad::eNotApplicable);
    EXPECT_EQ(block->setName(L"Blatt"), Acad::eNotApplicable);
    // The layer is a valid object but not a layout, so it is refused by its class.
    EXPECT_EQ(block->setLayoutId(db.layerZero()), Acad::eWrongObjectType);
}
