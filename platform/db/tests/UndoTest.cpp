#include "CoreTestObjects.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"
#include "db/resbuf.h"

namespace {
using UndoTest = CoreFixture;

TEST_F(UndoTest, UndoRestoresAGroupOfWritesAppendsAndErases)
{
    AcDbObjectId changed = addThing(1);
    AcDbObjectId erased = addThing(2);
    AcDbObjectId target = addThing(9);
    int groups = db_->numUndoGroups();

    db_->beginUndoGroup();
    {
        AcDbObjectPointer<CoreThing> thing(changed, AcDb::kForWrite);
        thing->setValue(10);
        thing->setLink(target);
    }
    {
        AcDbObjectPointer<CoreThing> thing(changed, AcDb::kForWrite);
        thing->setValue(11);
    }
    AcDbObjectId appended = addThing(3);
    {
        AcDbObjectPointer<CoreThing> thing(erased, AcDb::kForWrite);
        thing->erase();
    }
    db_->setLuprec(2);
    db_->endUndoGroup();
    EXPECT_EQ(db_->numUndoGroups(), groups + 1);

    LoggingDatabaseReactor reactor;
    db_->addReactor(&reactor);
    eventLog().clear();
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    db_->removeReactor(&reactor);

    EXPECT_EQ(valueOf(changed), 1) << "the state before the group, not after its first write";
    {
        AcDbObjectPointer<CoreThing> thing(changed, AcDb::kForRead);
        EXPECT_TRUE(thing->link().isNull());
    }
    EXPECT_TRUE(appended.isErased());
    EXPECT_FALSE(erased.isErased());
    EXPECT_EQ(db_->luprec(), 4);
    EXPECT_EQ(db_->numUndoGroups(), groups);
    // Modules hear what undo does, through the same notifications.
    EXPECT_NE(std::find(eventLog().begin(), eventLog().end(), "db:objectErased(undo)"), eventLog().end());
    EXPECT_NE(std::find(eventLog().begin(), eventLog().end(), "db:objectModified"), eventLog().end());
}

TEST_F(UndoTest, GroupsNestAndTheUndoCommandsOwnGroupIsDropped)
{
    AcDbObjectId id = addThing(1);
    int groups = db_->numUndoGroups();
    db_->beginUndoGroup();
    db_->beginUndoGroup();
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        thing->setValue(2);
    }
    db_->endUndoGroup();
    EXPECT_TRUE(db_->isUndoGroupOpen());
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        thing->setValue(3);
    }
    db_->endUndoGroup();
    EXPECT_EQ(db_->numUndoGroups(), groups + 1);

    // The command runner opens a group for the undo command too.
    db_->beginUndoGroup();
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    db_->endUndoGroup();
    EXPECT_EQ(valueOf(id), 1);
    EXPECT_EQ(db_->numUndoGroups(), groups);
}

TEST_F(UndoTest, DisabledRecordingNestsAsACounter)
{
    AcDbObjectId id = addThing(1);
    db_->beginUndoGroup();
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        thing->setValue(2);
    }
    db_->endUndoGroup();
    db_->disableUndoRecording(true);
    db_->disableUndoRecording(true);
    db_->disableUndoRecording(false);
    db_->beginUndoGroup();
    EXPECT_FALSE(db_->undoRecording());
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        thing->setValue(3);
    }
    db_->endUndoGroup();
    db_->disableUndoRecording(false);
    db_->beginUndoGroup();
    EXPECT_TRUE(db_->undoRecording());
    db_->endUndoGroup();

    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk) << "the empty group of the last command";
    EXPECT_EQ(valueOf(id), 3);
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk) << "the unrecorded change stays";
    EXPECT_EQ(valueOf(id), 3);
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    EXPECT_EQ(valueOf(id), 1);
}

TEST_F(UndoTest, UndoOfAnEraseBringsBackTheExtensionDictionaryAndItsEntries)
{
    AcDbObjectId id = addThing(1);
    AcDbObjectId dictionaryId;
    AcDbObjectId recordId;
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        ASSERT_EQ(thing->createExtensionDictionary(), Acad::eOk);
        dictionaryId = thing->extensionDictionary();
        AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
        auto* record = new AcDbXrecord();
        resbuf* chain = acutBuildList(1, L"kept", 0);
        record->setFromRbChain(*chain);
        acutRelRb(chain);
        ASSERT_EQ(dictionary->setAt(L"DATA", record, recordId), Acad::eOk);
        record->close();
    }
    db_->beginUndoGroup();
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        thing->erase();
    }
    db_->endUndoGroup();
    EXPECT_TRUE(dictionaryId.isErased());
    EXPECT_TRUE(recordId.isErased());

    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    EXPECT_FALSE(id.isErased());
    EXPECT_FALSE(dictionaryId.isErased());
    EXPECT_FALSE(recordId.isErased());
    AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
    EXPECT_TRUE(dictionary->has(L"data"));
}

TEST_F(UndoTest, CancelThrowsAwayTheChangesOfTheOpening)
{
    AcDbObjectId id = addThing(1);
    db_->beginUndoGroup();
    CoreThing* thing = nullptr;
    ASSERT_EQ(acdbOpenObject(thing, id, AcDb::kForWrite), Acad::eOk);
    thing->setValue(50);
    thing->erase();
    EXPECT_EQ(thing->cancel(), Acad::eOk);
    db_->endUndoGroup();
    EXPECT_EQ(valueOf(id), 1);
    EXPECT_FALSE(id.isErased());
}
} // namespace
