/*
 * Exercises the one list of shapes a drawing keeps, reached through free functions that look it up
 * in the working database and create it on first use. The tests add and remove ids through those
 * functions and read the result by opening the container itself. Beyond order and uniqueness they
 * cover undo, saving and reopening, and a record of a higher version. Plain lines serve as shapes
 * in them, since the list takes any object id.
 */
#include "PositionDrawingFixture.h"

#include "KobarDictionary.h"

#include "db/AcDbObjectPointer.h"
#include "db/DatabaseCore.h"
#include "db/MemoryFiler.h"

namespace {

using PosHerausContainer = PositionDrawing;

// Opens the container afresh on each call, so a test sees the stored list and not an earlier copy.
AcDbObjectIdArray listed()
{
    AcDbObjectPointer<QZTRPosHerausContainer> container(getHerausContainerId(), AcDb::kForRead);
    EXPECT_EQ(container.openStatus(), Acad::eOk);
    return container->getPosHerausArray();
}

TEST_F(PosHerausContainer, IsCreatedOnceInTheKobarDictionary)
{
    // Looking for the dictionary creates nothing; the call for the container id below does.
    EXPECT_TRUE(kobarDictionaryId(db_.get()).isNull());
    const AcDbObjectId id = getHerausContainerId();
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(kobarEntryId(db_.get(), kPosHerausContainerKey), id);
    // An unchanged object count shows that the second call found the container and did not add
    // another.
    const Adesk::Int32 objects = db_->approxNumObjects();
    EXPECT_EQ(getHerausContainerId(), id);
    EXPECT_EQ(db_->approxNumObjects(), objects);

    // Without a working database there is no drawing to hold the list: the id is null and
    // appending reports failure.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_TRUE(getHerausContainerId().isNull());
    EXPECT_FALSE(appendToHerausContainer(id));
}

TEST_F(PosHerausContainer, ListsEachShapeOnceInItsOrder)
{
    const AcDbObjectId a = appendLine(), b = appendLine(), c = appendLine(), unlisted = appendLine();
    for (AcDbObjectId id : {a, b, a, c, b})
        ASSERT_TRUE(appendToHerausContainer(id));
    EXPECT_EQ(listed(), AcDbObjectIdArray({a, b, c}));
    EXPECT_TRUE(isInHerausContainer(b));
    EXPECT_FALSE(isInHerausContainer(unlisted));

    ASSERT_TRUE(removeFromHerausContainer(b));
    // Taking out a shape that is not listed counts as success and leaves the list as it was.
    ASSERT_TRUE(removeFromHerausContainer(unlisted));
    EXPECT_EQ(listed(), AcDbObjectIdArray({a, c}));
    EXPECT_FALSE(isInHerausContainer(b));

    AcDbObjectPointer<QZTRPosHerausContainer> container(getHerausContainerId(), AcDb::kForWrite);
    container->resetPosHeraus();
    EXPECT_EQ(container->countPosHeraus(), 0u);
}

// A shape taken out files its place in the list, not the list: what U files does not grow with the
// drawing, and U puts the shape back where it was.
TEST_F(PosHerausContainer, UndoPutsATakenOutShapeBackAtItsPlaceFromARecordOfItsOwn)
{
    AcDbObjectIdArray shapes;
    // Gives the growth of the undo records caused by one removal in a group of its own. The shape
    // stays taken out, so the caller must undo the group before comparing lists.
    const auto filedByTakingOut = [&](AcDbObjectId shape) {
        const size_t before = db_->core().undo().filedBytes();
        db_->beginUndoGroup();
        removeFromHerausContainer(shape);
        db_->endUndoGroup();
        return db_->core().undo().filedBytes() - before;
    };
    for (int i = 0; i < 3; ++i) {
        shapes.append(appendLine());
        appendToHerausContainer(shapes.last());
    }
    const size_t few = filedByTakingOut(shapes[1]);
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    EXPECT_EQ(listed(), shapes);
    for (int i = 0; i < 500; ++i) {
        shapes.append(appendLine());
        appendToHerausContainer(shapes.last());
    }
    // With 503 shapes listed the removal must file exactly as many bytes as it did with three.
    EXPECT_EQ(filedByTakingOut(shapes[1]), few);
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    EXPECT_EQ(listed(), shapes);
}

// An erased shape keeps its place until it is taken out; one that is gone from the drawing is
// left out, and the file keeps neither.
TEST_F(PosHerausContainer, KeepsErasedShapesAndDropsLostOnesOnReading)
{
    const AcDbObjectId kept = appendLine(), erased = appendLine();
    AcDbObjectId lost;
    // Asks for an id for a handle that no object in the drawing has, which gives a valid id with
    // nothing behind it.
    ASSERT_EQ(db_->getAcDbObjectId(lost, true, AcDbHandle(0xFFFF0)), Acad::eOk);
    for (AcDbObjectId id : {kept, lost, erased})
        appendToHerausContainer(id);
    {
        AcDbEntityPointer entity(erased, AcDb::kForWrite);
        ASSERT_EQ(entity->erase(), Acad::eOk);
    }
    EXPECT_EQ(listed(), AcDbObjectIdArray({kept, erased}));

    AcDbObjectIdArray ids({kept});
    reopen(&ids);
    AcDbObjectPointer<QZTRPosHerausContainer> container(getHerausContainerId(), AcDb::kForRead);
    ASSERT_EQ(container.openStatus(), Acad::eOk);
    EXPECT_EQ(container->countPosHeraus(), 1u);
    EXPECT_EQ(container->getPosHerausArray(), ids);
}

TEST_F(PosHerausContainer, NewerRecordMakesAProxy)
{
    // Builds the record by hand: the base class's fields, then version 2, then a zero. The version
    // alone must make the reader decline it.
    QZTRPosHerausContainer source;
    MemoryFiler filer(AcDb::kFileFiler);
    source.AcDbObject::dwgOutFields(&filer);
    filer.writeItem(Adesk::UInt16(2));
    filer.writeItem(Adesk::UInt32(0));
    filer.rewind();
    QZTRPosHerausContainer read;
    EXPECT_EQ(read.dwgInFields(&filer), Acad::eMakeMeProxy);
}

} // namespace
