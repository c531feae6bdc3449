/*
 * Checks the rules for opening, upgrading, erasing and finding objects of a drawing database,
 * mostly by comparing the status a call returns. Most tests add an object through the fixture,
 * keep its id and open it from there, either with the plain open calls, which need a close for
 * each success, or with the scoped pointers, which close at the end of their block. That order
 * matters: an opening still in force changes the answer to the next one, so many openings stand in
 * blocks of their own.
 */
#include "CoreTestObjects.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/ObjectAssertions.h"

namespace {
using OpenCloseTest = CoreFixture;

// One attempt: the first opening stays in force while the same object is opened a second time.
// expected is the status of the second; the first must succeed.
struct OpenCase {
    const char* name;
    AcDb::OpenMode first;
    AcDb::OpenMode second;
    Acad::ErrorStatus expected;
};

TEST_F(OpenCloseTest, SecondOpenFollowsTheHostRules)
{
    const OpenCase cases[] = {
        {"read while read-open", AcDb::kForRead, AcDb::kForRead, Acad::eOk},
        {"write while read-open", AcDb::kForRead, AcDb::kForWrite, Acad::eWasOpenForRead},
        {"read while write-open", AcDb::kForWrite, AcDb::kForRead, Acad::eWasOpenForWrite},
        {"notify while write-open", AcDb::kForWrite, AcDb::kForNotify, Acad::eOk},
        {"second write", AcDb::kForWrite, AcDb::kForWrite, Acad::eWasOpenForWrite},
    };
    for (const OpenCase& c : cases) {
        AcDbObjectId id = addThing(1);
        AcDbObject* first = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(first, id, c.first), Acad::eOk) << c.name;
        AcDbObject* second = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(second, id, c.second), c.expected) << c.name;
        // A refused opening leaves the pointer null. An accepted one gives the same object in
        // memory and needs a close of its own.
        if (second != nullptr) {
            EXPECT_EQ(second, first) << c.name;
            second->close();
        }
        // Closing the second opening must leave the first in force: after write and notify the
        // object is still writable.
        EXPECT_EQ(first->isWriteEnabled(), c.first == AcDb::kForWrite) << c.name;
        first->close();
        // Closed again: a write opens.
        AcDbObject* again = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(again, id, AcDb::kForWrite), Acad::eOk) << c.name;
        again->close();
    }
    // Pins the number as well: the comparisons above go by name and would still pass with the enum
    // renumbered.
    EXPECT_EQ(Acad::eWasOpenForWrite, 83);
}

TEST_F(OpenCloseTest, UpgradeAndDowngrade)
{
    AcDbObjectId id = addThing(1);
    CoreThing* thing = nullptr;
    ASSERT_EQ(acdbOpenObject(thing, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(thing->upgradeOpen(), Acad::eOk);
    EXPECT_TRUE(thing->isWriteEnabled());
    EXPECT_EQ(thing->upgradeOpen(), Acad::eWasOpenForWrite);
    thing->setValue(2);

    // As a shape lets a dependent read it in the middle of its own change.
    EXPECT_EQ(thing->downgradeOpen(), Acad::eOk);
    EXPECT_FALSE(thing->isWriteEnabled());
    CoreThing* reader = nullptr;
    ASSERT_EQ(acdbOpenObject(reader, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(reader->value(), 2);
    // A refused upgrade leaves the read opening as it was, so the same call succeeds once the
    // other reader has closed.
    EXPECT_EQ(thing->upgradeOpen(), Acad::eWasOpenForRead) << "two readers";
    reader->close();
    EXPECT_EQ(thing->upgradeOpen(), Acad::eOk);
    thing->setValue(3);
    thing->close();
    EXPECT_EQ(valueOf(id), 3);
}

TEST_F(OpenCloseTest, ErasedWrongClassAndNullIds)
{
    AcDbObjectId id = addThing(1);
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        ASSERT_EQ(thing->erase(), Acad::eOk);
    }
    EXPECT_TRUE(id.isErased());
    // Erasing marks the object and keeps it in the database, so its id stays valid and it can
    // still be opened with the fourth argument set to true.
    EXPECT_TRUE(id.isValid());
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eWasErased);
    EXPECT_EQ(object, nullptr);
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead, true), Acad::eOk);
    object->close();

    AcDbDictionary* dictionary = nullptr;
    EXPECT_EQ(acdbOpenObject(dictionary, addThing(2), AcDb::kForRead), Acad::eNotThatKindOfClass);
    EXPECT_EQ(dictionary, nullptr);
    EXPECT_EQ(acdbOpenAcDbObject(object, AcDbObjectId::kNull, AcDb::kForRead), Acad::eNullObjectId);

    // The thing opened and dropped because of its class is closed again.
    AcDbObjectPointer<CoreThing> thing(addThing(3), AcDb::kForWrite);
    EXPECT_EQ(thing.openStatus(), Acad::eOk);
}

TEST_F(OpenCloseTest, SubEraseRefusalCancelsTheErase)
{
    AcDbObjectId id = addThing(1);
    AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
    // Sets what the object answers when asked to erase. On a refusal the caller gets this very
    // status and the object stays unerased; the same opening then serves for a granted erase and
    // for taking it back.
    thing->eraseAnswer = Acad::eNotApplicable;
    EXPECT_EQ(thing->erase(), Acad::eNotApplicable);
    EXPECT_FALSE(thing->isErased());
    thing->eraseAnswer = Acad::eOk;
    EXPECT_EQ(thing->erase(), Acad::eOk);
    EXPECT_TRUE(thing->isErased());
    EXPECT_EQ(thing->erase(false), Acad::eOk);
    EXPECT_FALSE(thing->isErased());
}

TEST_F(OpenCloseTest, NewObjectIsItsCreatorsUntilAppendedAndAnErasedOneIsDiscardedByClose)
{
    int before = CoreThing::liveCount;
    // In no database yet, the object has a null id and is writable without being opened. Close
    // after erase frees it, so the pointer is dead from then on and the live count is back where
    // it started.
    auto* thing = new CoreThing();
    EXPECT_TRUE(thing->objectId().isNull());
    EXPECT_TRUE(thing->isWriteEnabled());
    thing->setValue(5);
    EXPECT_EQ(thing->erase(), Acad::eOk);
    EXPECT_EQ(thing->close(), Acad::eOk);
    EXPECT_EQ(CoreThing::liveCount, before);
}

TEST_F(OpenCloseTest, AssertionsReportMisuseWithoutStopping)
{
    AcDbObjectId id = addThing(1);
    int before = objectAssertionCount();
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForRead);
        // A change under a read opening raises one assertion and the program goes on; the same
        // change under a write opening raises none, so the count stays at before + 1.
        thing->setValue(9);
    }
    EXPECT_EQ(objectAssertionCount(), before + 1);
    AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
    thing->setValue(9);
    EXPECT_EQ(objectAssertionCount(), before + 1);
}

TEST_F(OpenCloseTest, HandlesAndTheirText)
{
    AcDbObjectId id = addThing(1);
    std::wstring text = id.handle().text();
    AcDbHandle handle;
    ASSERT_TRUE(AcDbHandle::fromText(text.c_str(), handle));
    AcDbObjectId found;
    ASSERT_EQ(db_->getAcDbObjectId(found, false, handle), Acad::eOk);
    EXPECT_EQ(found, id);
    ACHAR buffer[AcDbHandle::kStrSiz];
    ASSERT_TRUE(id.handle().getIntoAsciiBuffer(buffer));
    EXPECT_EQ(std::wstring(buffer), text);

    struct TextCase {
        const ACHAR* text;
        bool valid;
        Adesk::UInt64 value;
    };
    // Hexadecimal in either case, up to 64 bits: sixteen F digits are the largest value and a
    // seventeenth digit is too many. A sign or a letter past F is refused, and the handle then
    // holds 0.
    const TextCase cases[] = {{L"1f", true, 0x1F},
                              {L"FFFFFFFFFFFFFFFF", true, 0xFFFFFFFFFFFFFFFFULL},
                              {L"10000000000000000", false, 0},
                              {L"", false, 0},
                              {L"1G", false, 0},
                              {L"-1", false, 0}};
    for (const TextCase& c : cases) {
        AcDbHandle parsed;
        EXPECT_EQ(AcDbHandle::fromText(c.text, parsed), c.valid);
        EXPECT_EQ(parsed.value(), c.value);
    }
    EXPECT_EQ(AcDbHandle(0xABCULL).text(), L"ABC");
    EXPECT_EQ(AcDbHandle().text(), L"0");
    EXPECT_EQ(db_->getAcDbObjectId(found, false, AcDbHandle(0x7FFFFFFFULL)), Acad::eUnknownHandle);
    EXPECT_EQ(db_->getAcDbObjectId(found, false, AcDbHandle()), Acad::eNullHandle);

    ads_name name;
    ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk);
    AcDbObjectId back;
    ASSERT_EQ(acdbGetObjectId(back, name), Acad::eOk);
    EXPECT_EQ(back, id);
}
} // namespace

namespace {

// Reads the layer id from the entity and closes the entity before opening the layer. It can also
// unlock, since the entity is opened only for read and the layer record is opened itself.
void lockLayerOf(AcDbObjectId entityId, bool locked)
{
    AcDbObjectId layerId;
    {
        AcDbEntityPointer entity(entityId, AcDb::kForRead);
        layerId = entity->layerId();
    }
    AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForWrite);
    layer->setIsLocked(locked);
}

// An entity on a locked layer is not the user's to change: it opens for write only when forced,
// as what follows a changed object is, and such an opening may go back to write after a downgrade.
// Undo restores it all the same.
TEST_F(OpenCloseTest, AnEntityOnALockedLayerOpensForWriteOnlyWhenForced)
{
    const AcDbObjectId line = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    const AcDbObjectId thing = addThing(1);
    db_->beginUndoGroup();
    {
        AcDbEntityPointer entity(line, AcDb::kForWrite);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        entity->setColorIndex(3);
    }
    db_->endUndoGroup();
    // Locked only after the undo group has ended, so that group holds just the colour change.
    lockLayerOf(line, true);

    AcDbEntityPointer refused(line, AcDb::kForWrite);
    EXPECT_EQ(refused.openStatus(), Acad::eOnLockedLayer);
    AcDbObjectPointer<CoreThing> notAnEntity(thing, AcDb::kForWrite);
    EXPECT_EQ(notAnEntity.openStatus(), Acad::eOk);
    notAnEntity.close();
    {
        AcDbEntityPointer reader(line, AcDb::kForRead);
        ASSERT_EQ(reader.openStatus(), Acad::eOk);
        EXPECT_EQ(reader->upgradeOpen(), Acad::eOnLockedLayer);
    }
    {
        // The fourth argument forces the opening past the lock, and the opening stays forced: its
        // upgrade succeeds where the plain reader's was refused.
        AcDbEntityPointer forced(line, AcDb::kForWrite, false, true);
        ASSERT_EQ(forced.openStatus(), Acad::eOk);
        ASSERT_EQ(forced->downgradeOpen(), Acad::eOk);
        EXPECT_EQ(forced->upgradeOpen(), Acad::eOk);
    }
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    {
        AcDbEntityPointer entity(line, AcDb::kForRead);
        EXPECT_NE(entity->colorIndex(), 3);
    }

    lockLayerOf(line, false);
    AcDbEntityPointer unlocked(line, AcDb::kForWrite);
    EXPECT_EQ(unlocked.openStatus(), Acad::eOk);
}

} // namespace
