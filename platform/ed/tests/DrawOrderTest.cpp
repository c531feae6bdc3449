// The draw order of a block: its draw-order table decides which of overlapping entities a pick
// takes and what a render draws last, and keeps it through the file; moving entities costs and
// files only the keys they get, undo gives back the order before and REDO the order after.
#include "EditCommandFixture.h"

#include "db/AcDbLine.h"
#include "db/AcDbSortentsTable.h"
#include "db/DatabaseCore.h"
#include "db/LayoutSvgRender.h"
#include "ed/EntityFinder.h"

namespace {

class DrawOrderTest : public EditCommandFixture {
protected:
    static AcDbObjectId picked() { return EntityFinder::pickAt(AcGePoint3d(5, 0, 0), 1.0).first(); }

    AcDbObjectId line() { return append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))); }
    AcDbObjectIdArray drawOrder()
    {
        AcDbObjectIdArray order;
        withDrawOrderTable([&](AcDbSortentsTable& table) { table.getFullDrawOrder(order); });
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

    withDrawOrderTable([&](AcDbSortentsTable& table) { table.moveToTop(AcDbObjectIdArray{first}); });
    EXPECT_EQ(picked(), first);
    withDrawOrderTable([&](AcDbSortentsTable& table) { table.moveToBottom(AcDbObjectIdArray{first, third}); });
    AcDbObjectIdArray order;
    withDrawOrderTable([&](AcDbSortentsTable& table) { table.getFullDrawOrder(order); });
    EXPECT_EQ(handlesOf(order), handlesOf(AcDbObjectIdArray{first, third, second}));
    EXPECT_EQ(picked(), second);

    // A line made now is drawn above all.
    const AcDbObjectId fourth = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    withDrawOrderTable([&](AcDbSortentsTable& table) { table.moveToTop(AcDbObjectIdArray{second}); });
    const AcDbObjectId fifth = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    withDrawOrderTable([&](AcDbSortentsTable& table) { table.getFullDrawOrder(order); });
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
// counted; U takes back exactly the keys the moves gave, and REDO gives them again.
TEST_F(DrawOrderTest, MovesGiveKeysAboveTheDrawnEntitiesAndUndoTakesThemBack)
{
    const AcDbObjectId first = line();
    const AcDbObjectId second = line();
    const AcDbObjectId third = line();
    withDrawOrderTable([](AcDbSortentsTable&) {});
    {
        AcDbObjectPointer<AcDbLine> erased(third, AcDb::kForWrite);
        erased->erase();
    }
    withDrawOrderTable([&](AcDbSortentsTable& table) { table.moveToTop(AcDbObjectIdArray{first}); });
    withDrawOrderTable([&](AcDbSortentsTable& table) {
        EXPECT_EQ(table.sortKey(first), static_cast<Adesk::Int64>(second.handle().value()) + 1);
        EXPECT_EQ(table.sortKey(second), static_cast<Adesk::Int64>(second.handle().value()));
    });

    const AcDbObjectIdArray before = drawOrder();
    filedBy([&] {
        withDrawOrderTable([&](AcDbSortentsTable& table) { table.moveToTop(AcDbObjectIdArray{second, first}); });
        withDrawOrderTable([&](AcDbSortentsTable& table) { table.moveToBottom(AcDbObjectIdArray{first}); });
    });
    const AcDbObjectIdArray after = drawOrder();
    EXPECT_EQ(handlesOf(after).front(), handleOf(first));
    ASSERT_EQ(working()->undoLastGroup(), Acad::eOk);
    EXPECT_EQ(handlesOf(drawOrder()), handlesOf(before));
    EXPECT_EQ(picked(), first);

    // REDO gives the keys of the moves again, and U takes them back again.
    ASSERT_EQ(working()->redoLastGroup(), Acad::eOk);
    EXPECT_EQ(handlesOf(drawOrder()), handlesOf(after));
    EXPECT_EQ(picked(), second);
    ASSERT_EQ(working()->undoLastGroup(), Acad::eOk);
    EXPECT_EQ(handlesOf(drawOrder()), handlesOf(before));
}

// The top and the bottom are found among the keys given and the entities without one, wherever
// in the block the entities moved before lie.
TEST_F(DrawOrderTest, MovesFindTheTopAndTheBottomWhateverWasMovedBefore)
{
    const AcDbObjectId first = line();
    const AcDbObjectId second = line();
    const AcDbObjectId third = line();
    withDrawOrderTable([&](AcDbSortentsTable& table) { table.moveToBottom(AcDbObjectIdArray{third}); });
    withDrawOrderTable([&](AcDbSortentsTable& table) { table.moveToTop(AcDbObjectIdArray{first}); });
    EXPECT_EQ(handlesOf(drawOrder()), handlesOf(AcDbObjectIdArray{third, second, first}));

    withDrawOrderTable([&](AcDbSortentsTable& table) { table.moveToTop(AcDbObjectIdArray{second, third}); });
    const AcDbObjectId fourth = line();
    withDrawOrderTable([&](AcDbSortentsTable& table) { table.moveToBottom(AcDbObjectIdArray{fourth}); });
    EXPECT_EQ(handlesOf(drawOrder()), handlesOf(AcDbObjectIdArray{fourth, first, second, third}));
    withDrawOrderTable([&](AcDbSortentsTable& table) { table.moveToTop(AcDbObjectIdArray{fourth}); });
    EXPECT_EQ(handlesOf(drawOrder()), handlesOf(AcDbObjectIdArray{first, second, third, fourth}));
    EXPECT_EQ(picked(), fourth);
}

// What a move files does not grow with the block: the keys it gives, not the table.
TEST_F(DrawOrderTest, AMoveFilesTheKeysItGivesWhateverTheSizeOfTheBlock)
{
    AcDbObjectIdArray lines;
    for (int i = 0; i < 10; ++i)
        lines.append(line());
    withDrawOrderTable([&](AcDbSortentsTable& table) { table.moveToTop(lines); });
    const size_t small = filedBy([&] {
        withDrawOrderTable([&](AcDbSortentsTable& table) { table.moveToTop(AcDbObjectIdArray{lines[3]}); });
    });
    for (int i = 0; i < 2000; ++i)
        lines.append(line());
    withDrawOrderTable([&](AcDbSortentsTable& table) { table.moveToTop(lines); });
    const size_t large = filedBy([&] {
        withDrawOrderTable([&](AcDbSortentsTable& table) { table.moveToTop(AcDbObjectIdArray{lines[3]}); });
    });
    EXPECT_GT(small, 0u);
    EXPECT_EQ(large, small);
}

} // namespace
