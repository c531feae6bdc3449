// An entity moved to the top of its block's draw order is drawn and picked above the others; the
// block keeps one draw-order table however often entities move.
#include "DrawOrder.h"
#include "ModelSpace.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbSortentsTable.h"
#include "ed/SystemVariables.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each test a database of its own and makes it the working one, so the lines the tests add
// land in the model space whose order they read.
class MoveToTopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // System variables outlive a single test, and one test here changes SORTENTS, so each
        // starts from the reset values.
        SystemVariables::instance().reset();
        acdbHostApplicationServices()->setWorkingDatabase(drawing_.get());
    }
    // Runs before the fixture's members are destroyed, so the working database never points at a
    // deleted drawing.
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    AcDbObjectId line()
    {
        AcDbObjectId id;
        auto* entity = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(appendToModelSpace(id, entity, true));
        return id;
    }

    AcDbObjectId modelSpace() const { return drawing_->rootObjectId(AcDbDatabase::kModelSpace); }

    std::unique_ptr<AcDbDatabase> drawing_ = std::make_unique<AcDbDatabase>();
};

TEST_F(MoveToTopTest, TheMovedEntityIsDrawnLast)
{
    // Starting from 0 shows that the 127 found below was set by the moves.
    SystemVariables::instance().setValue(L"SORTENTS", 0);
    const AcDbObjectId first = line();
    const AcDbObjectId second = line();
    const AcDbObjectId third = line();
    ASSERT_TRUE(moveToTop(first));
    ASSERT_TRUE(moveToTop(second));
    // The order starts as first, second, third; moving first gives second, third, first, and
    // moving second then gives third, first, second.
    EXPECT_EQ(drawOrderOfBlock(modelSpace()), (AcDbObjectIdArray{third, first, second}));
    EXPECT_EQ(SystemVariables::instance().intValue(L"SORTENTS"), 127) << "every object-sorting bit";

    AcDbObjectPointer<AcDbBlockTableRecord> block(modelSpace(), AcDb::kForRead);
    AcDbObjectPointer<AcDbDictionary> dictionary(block->extensionDictionary(), AcDb::kForRead);
    ASSERT_EQ(dictionary.openStatus(), Acad::eOk);
    // Two moves have left a single entry in the block's extension dictionary, so the second move
    // used the table of the first.
    EXPECT_EQ(dictionary->numEntries(), 1);
}

TEST_F(MoveToTopTest, AnEntityThatCannotBeOpenedIsRefused)
{
    EXPECT_FALSE(moveToTop(AcDbObjectId::kNull));
}

} // namespace

TEST_F(MoveToTopTest, TheEntityMovedToTheBottomIsDrawnFirst)
{
    const AcDbObjectId first = line();
    const AcDbObjectId second = line();
    ASSERT_TRUE(moveToBottom(second));
    // The line added last now comes first, and the other keeps its place behind it.
    EXPECT_EQ(drawOrderOfBlock(modelSpace()), (AcDbObjectIdArray{second, first}));
    EXPECT_FALSE(moveToBottom(AcDbObjectId::kNull));
}
