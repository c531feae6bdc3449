// The draw order of a block: its draw-order table decides which of overlapping entities a pick
// takes and what a render draws last, and keeps it through the file; moving entities costs and
// files only the keys they get, and undo gives back the order before.
#include "EditCommandFixture.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbLine.h"
#include "db/AcDbSortentsTable.h"
#include "db/DatabaseCore.h"
#include "db/LayoutSvgRender.h"
#include "ed/EntityFinder.h"

namespace {

class DrawOrderTest : public EditCommandFixture {
protected:
    // The model space's draw-order table, made as modules make it: in the block's extension
    // dictionary under "ACAD_SORTENTS".
    void withTable(const std::function<void(AcDbSortentsTable&)>& change)
    {
        const AcDbObjectId modelSpace = working()->rootObjectId(AcDbDatabase::kModelSpace);
        AcDbObjectId tableId;
        {
            AcDbObjectPointer<AcDbBlockTableRecord> block(modelSpace, AcDb::kForWrite);
            if (block->extensionDictionary().isNull()) {
                ASSERT_EQ(block->createExtensionDictionary(), Acad::eOk);
            }
            AcDbObjectPointer<AcDbDictionary> dictionary(block->extensionDictionary(), AcDb::kForWrite);
            if (dictionary->getAt(L"ACAD_SORTENTS", tableId) != Acad::eOk) {
                auto* table = new AcDbSortentsTable();
                table->setBlockId(modelSpace);
                ASSERT_EQ(dictionary->setAt(L"ACAD_SORTENTS", table, tableId), Acad::eOk);
                table->close();
            }
        }
        AcDbObjectPointer<AcDbSortentsTable> table(tableId, AcDb::kForWrite);
        change(*table.object());
    }

    static AcDbObjectId picked() { return EntityFinder::pickAt(AcGePoint3d(5, 0, 0), 1.0).first(); }

    AcDbObjectId line() { return append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))); }
    AcDbObjectIdArray drawOrder()
    {
        AcDbObjectIdArray order;
        withTable([&](AcDbSortentsTable& table) { table.getFullDrawOrder(order); });
        return order;
    }
    // The bytes one undo group of the change files.
    size_t filedBy(const std::function<void()>& change)
    {
        const size_t before = working()->core().undo().filedBytes();
        working()->beginUndoGroup();
        change();
        working()->endUndoGroup();
        return working()->core().undo().filedBytes() - before;
    }
};

TEST_F(DrawOrderTest, PicksAndRendersFollowTheTable)
{
    const AcDbObjectId first = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    const AcDbObjectId second = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    const AcDbObjectId third = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    EXPECT_EQ(picked(), third) << "without a table, the one made last is on top";

    withTable([&](AcDbSortentsTable& table) { table.moveToTop(AcDbObjectIdArray{first}); });
    EXPECT_EQ(picked(), first);
    withTable([&](AcDbSortentsTable& table) { table.moveToBottom(AcDbObjectIdArray{first, third}); });
    AcDbObjectIdArray order;
    withTable([&](AcDbSortentsTable& table) { table.getFullDrawOrder(order); });
    EXPECT_EQ(handlesOf(order), handlesOf(AcDbObjectIdArray{first, third, second}));
    EXPECT_EQ(picked(), second);

    // A line made now is drawn above all.
    const AcDbObjectId fourth = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    withTable([&](AcDbSortentsTable& table) { table.moveToTop(AcDbObjectIdArray{second}); });
    const AcDbObjectId fifth = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    withTable([&](AcDbSortentsTable& table) { table.getFullDrawOrder(order); });
    EXPECT_EQ(handlesOf(order), handlesOf(AcDbObjectIdArray{first, third, fourth, second, fifth}));

    // The render draws in that order: the coloured line moved to the bottom comes first.
    {
        AcDbObjectPointer<AcDbLine> line(third, AcDb::kForWrite);
        line->setColorIndex(1);
    }
    const std::vector<RecordedPrimitive> drawn =
        recordBlockPrimitives(working(), working()->rootObjectId(AcDbDatabase::kModelSpace), AcGeMatrix3d::kIdentity);
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[1].traits.color.colorIndex(), 1);
}

// An entity moved up takes the key above the highest of the entities drawn, erased ones not
// counted; U takes back exactly the keys the moves gave.
TEST_F(DrawOrderTest, MovesGiveKeysAboveTheDrawnEntitiesAndUndoTakesThemBack)
{
    const AcDbObjectId first = line();
    const AcDbObjectId second = line();
    const AcDbObjectId third = line();
    withTable([](AcDbSortentsTable&) {});
    {
        AcDbObjectPointer<AcDbLine> erased(third, AcDb::kForWrite);
        erased->erase();
    }
    withTable([&](AcDbSortentsTable& table) { table.moveToTop(AcDbObjectIdArray{first}); });
    withTable([&](AcDbSortentsTable& table) {
        EXPECT_EQ(table.sortKey(first), static_cast<Adesk::Int64>(second.handle().value()) + 1);
        EXPECT_EQ(table.sortKey(second), static_cast<Adesk::Int64>(second.handle().value()));
    });

    const AcDbObjectIdArray before = drawOrder();
    filedBy([&] {
        withTable([&](AcDbSortentsTable& table) { table.moveToTop(AcDbObjectIdArray{second, first}); });
        withTable([&](AcDbSortentsTable& table) { table.moveToBottom(AcDbObjectIdArray{first}); });
    });
    EXPECT_EQ(handlesOf(drawOrder()).front(), handleOf(first));
    ASSERT_EQ(working()->undoLastGroup(), Acad::eOk);
    EXPECT_EQ(handlesOf(drawOrder()), handlesOf(before));
    EXPECT_EQ(picked(), first);
}

// What a move files does not grow with the block: the keys it gives, not the table.
TEST_F(DrawOrderTest, AMoveFilesTheKeysItGivesWhateverTheSizeOfTheBlock)
{
    AcDbObjectIdArray lines;
    for (int i = 0; i < 10; ++i)
        lines.append(line());
    withTable([&](AcDbSortentsTable& table) { table.moveToTop(lines); });
    const size_t small = filedBy([&] {
        withTable([&](AcDbSortentsTable& table) { table.moveToTop(AcDbObjectIdArray{lines[3]}); });
    });
    for (int i = 0; i < 2000; ++i)
        lines.append(line());
    withTable([&](AcDbSortentsTable& table) { table.moveToTop(lines); });
    const size_t large = filedBy([&] {
        withTable([&](AcDbSortentsTable& table) { table.moveToTop(AcDbObjectIdArray{lines[3]}); });
    });
    EXPECT_GT(small, 0u);
    EXPECT_EQ(large, small);
}

} // namespace
