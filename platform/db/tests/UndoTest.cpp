/*
 * Exercises the undo and redo of a database through its public calls: a test opens a group,
 * changes objects through smart pointers that file on closing or raw pointers, ends the group,
 * then undoes or redoes it and compares with what it noted earlier. The fixture supplies the
 * database and the small test objects; the helpers in between read containers, reactors and
 * xrecord texts into plain values that can be compared as a whole. Order matters throughout: the
 * notes are taken before the group begins, and writes are closed before it ends.
 */
#include "CoreTestObjects.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"
#include "db/DatabaseCore.h"
#include "db/resbuf.h"

#include <memory>

namespace {
using UndoTest = CoreFixture;

TEST_F(UndoTest, UndoRestoresAGroupOfWritesAppendsAndErases)
{
    AcDbObjectId changed = addThing(1);
    AcDbObjectId erased = addThing(2);
    AcDbObjectId target = addThing(9);
    // Counted after the setup, so the later checks hold whether or not the three additions above
    // filed groups of their own.
    int groups = db_->numUndoGroups();

    // What follows, up to the end of the group, is one undo step although it spans several
    // openings and a database variable.
    db_->beginUndoGroup();
    {
        AcDbObjectPointer<CoreThing> thing(changed, AcDb::kForWrite);
        thing->setValue(10);
        thing->setLink(target);
    }
    {
        // A second opening of the same object in the same group. Its value runs 1, 10, 11, so an
        // undo that stopped at the state before this opening would give 10.
        AcDbObjectPointer<CoreThing> thing(changed, AcDb::kForWrite);
        thing->setValue(11);
    }
    AcDbObjectId appended = addThing(3);
    // A helper the group made and erased again files no erase of its own.
    AcDbObjectId helper = addThing(4);
    {
        AcDbObjectPointer<CoreThing> thing(erased, AcDb::kForWrite);
        thing->erase();
    }
    {
        AcDbObjectPointer<CoreThing> thing(helper, AcDb::kForWrite);
        thing->erase();
    }
    db_->setLuprec(2);
    db_->endUndoGroup();
    EXPECT_EQ(db_->numUndoGroups(), groups + 1);

    LoggingDatabaseReactor reactor;
    db_->addReactor(&reactor);
    // The log is emptied after the reactor is attached, and the reactor leaves right after the
    // undo, so the entries searched for below come from the undo alone.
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
    // 4 is the precision the database had before the group set it to 2; nothing earlier in the
    // test sets it.
    EXPECT_EQ(db_->luprec(), 4);
    // The undone group leaves the count, and redo adds it again below: groups + 1, groups, groups
    // + 1.
    EXPECT_EQ(db_->numUndoGroups(), groups);
    // Modules hear what undo does, through the same notifications.
    EXPECT_NE(std::find(eventLog().begin(), eventLog().end(), "db:objectErased(undo)"), eventLog().end());
    EXPECT_NE(std::find(eventLog().begin(), eventLog().end(), "db:objectModified"), eventLog().end());

    // REDO walks the group forward again, and it is undoable as it was.
    ASSERT_TRUE(db_->canRedo());
    ASSERT_EQ(db_->redoLastGroup(), Acad::eOk);
    EXPECT_FALSE(db_->canRedo());
    // Redo lands on the last value of the group, 11, without stopping at the 10 of its first
    // opening.
    EXPECT_EQ(valueOf(changed), 11);
    {
        AcDbObjectPointer<CoreThing> thing(changed, AcDb::kForRead);
        EXPECT_EQ(thing->link(), target);
    }
    EXPECT_FALSE(appended.isErased());
    EXPECT_EQ(valueOf(appended), 3);
    EXPECT_TRUE(helper.isErased()) << "as the group left it";
    EXPECT_TRUE(erased.isErased());
    EXPECT_EQ(db_->luprec(), 2);
    EXPECT_EQ(db_->numUndoGroups(), groups + 1);
    // Undoing once more shows that redo filed what it did: the redone group has to lead back to
    // the same starting state as the first undo.
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    EXPECT_EQ(valueOf(changed), 1);
    EXPECT_TRUE(appended.isErased());
    // The helper is erased on both sides of the group, so neither direction may bring it to life.
    EXPECT_TRUE(helper.isErased());
    EXPECT_FALSE(erased.isErased());
    EXPECT_EQ(db_->luprec(), 4);
}

// As in a CAD host, REDO takes back what the undo commands right before it took back (all the
// groups of an UNDO n at once); once another command ended there is nothing to redo.
TEST_F(UndoTest, RedoFollowsOnlyTheUndoCommandsRightBeforeIt)
{
    const AcDbObjectId id = addThing(1);
    // One whole command: a group around a single write of the value.
    auto command = [&](int value) {
        db_->beginUndoGroup();
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        thing->setValue(value);
        // Closed by hand because the smart pointer would otherwise close only when the lambda
        // returns, after the group has ended.
        thing.close();
        db_->endUndoGroup();
    };
    command(2);
    command(3);
    // Two commands have ended but none was undone, so there is nothing to redo yet.
    EXPECT_FALSE(db_->canRedo());
    EXPECT_EQ(db_->redoLastGroup(), Acad::eNotApplicable);

    // UNDO 2: one command, one redo step.
    db_->beginUndoGroup();
    // Both undos run inside one open group, which is what ties them into a single redo step. The
    // value goes 3, 2, 1.
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    db_->endUndoGroup();
    EXPECT_EQ(valueOf(id), 1);
    db_->beginUndoGroup();
    // A single redo has to cover both groups, taking the value from 1 past 2 to 3.
    ASSERT_EQ(db_->redoLastGroup(), Acad::eOk);
    db_->endUndoGroup();
    EXPECT_EQ(valueOf(id), 3);
    EXPECT_FALSE(db_->canRedo());
    // Each command comes back as its own step: U takes back the last alone.
    db_->beginUndoGroup();
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    db_->endUndoGroup();
    // Had redo merged the two commands into one group, this undo would give 1 instead of 2.
    EXPECT_EQ(valueOf(id), 2);
    EXPECT_TRUE(db_->canRedo());

    // Another command that ends leaves nothing to redo.
    command(4);
    // The undone step to 3 was still redoable before this command; its end discards that step.
    EXPECT_FALSE(db_->canRedo());
    db_->beginUndoGroup();
    // Takes 4 back to 2, which makes the 4 redoable until the next command ends.
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    db_->endUndoGroup();
    command(5);
    EXPECT_EQ(db_->redoLastGroup(), Acad::eNotApplicable);
    // The refused redo must also leave the object alone: 5 stays, and 4 does not come back.
    EXPECT_EQ(valueOf(id), 5);
}

// What a taken-back group made stays while REDO can bring it back; once another command ended it
// is let go: its id stays, erased, and opens as an erased object does. One held open stays.
TEST_F(UndoTest, WhatAnUndoneGroupMadeIsLetGoOnceItCannotBeRedone)
{
    // The group consists of two appends only, so its undo leaves both objects erased, and redo
    // alone could bring them back.
    db_->beginUndoGroup();
    const AcDbObjectId made = addThing(3);
    const AcDbObjectId held = addThing(4);
    db_->endUndoGroup();
    db_->beginUndoGroup();
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    db_->endUndoGroup();
    EXPECT_EQ(valueOf(made), 3) << "REDO still needs it";
    // Erased but still valid: the object behind the id exists as long as redo may need it.
    EXPECT_TRUE(made.isValid());

    // The last argument admits erased objects, which this one is after the undo. Keeping it open
    // is what sets it apart from the other object when redo is given up.
    AcDbObjectPointer<CoreThing> holder(held, AcDb::kForRead, true);
    ASSERT_EQ(holder.openStatus(), Acad::eOk);
    // Even a group without changes counts as another command and ends the redo.
    db_->beginUndoGroup();
    db_->endUndoGroup();
    EXPECT_FALSE(db_->canRedo());
    EXPECT_TRUE(made.isErased());
    // The id now answers differently from before: still erased, but with no object behind it.
    EXPECT_FALSE(made.isValid());
    AcDbObject* object = nullptr;
    // Asking for erased objects makes no difference now, since there is none left to hand out;
    // both ways of opening give the same status.
    EXPECT_EQ(acdbOpenObject(object, made, AcDb::kForRead, true), Acad::eWasErased);
    EXPECT_EQ(acdbOpenObject(object, made, AcDb::kForRead), Acad::eWasErased);
    AcDbObjectId byHandle;
    // The handle stays known to the database and leads to the same id, so the lookup itself
    // succeeds even though opening fails.
    ASSERT_EQ(db_->getAcDbObjectId(byHandle, false, made.handle()), Acad::eOk);
    EXPECT_EQ(byHandle, made);
    // The holder's pointer must still be usable after the redo was dropped.
    EXPECT_EQ(holder->value(), 4);
    holder.close();
    // The held object outlasts its holder as well: closing it does not let it go at that moment.
    EXPECT_EQ(valueOf(held), 4);
}

// Groups count their depth: an inner end only steps back out, and the outermost end files one
// group for all the writes in between.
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
    // One of two groups has ended, so recording goes on into the same step.
    EXPECT_TRUE(db_->isUndoGroupOpen());
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        thing->setValue(3);
    }
    db_->endUndoGroup();
    // The writes of 2 and 3 sit at different depths and still make a single group.
    EXPECT_EQ(db_->numUndoGroups(), groups + 1);

    // The command runner opens a group for the undo command too.
    db_->beginUndoGroup();
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    db_->endUndoGroup();
    // Both nested writes go back in one undo, from 3 to 1.
    EXPECT_EQ(valueOf(id), 1);
    // The group opened around the undo adds nothing to the count; otherwise undoing would itself
    // be a step to undo.
    EXPECT_EQ(db_->numUndoGroups(), groups);
}

TEST_F(UndoTest, RecordingIsASwitchInsideACommandAndOutside)
{
    AcDbObjectId id = addThing(1);
    EXPECT_TRUE(db_->undoRecording()) << "on outside a command too";
    // The usual save-and-restore, run outside a command, leaves recording on.
    const bool was = db_->undoRecording();
    db_->disableUndoRecording(true);
    // Since recording was on, the argument is false, which switches recording on again.
    db_->disableUndoRecording(!was);
    EXPECT_TRUE(db_->undoRecording());

    // Switched off twice on purpose: a counter would then need two calls to come back on, a plain
    // flag needs one.
    db_->disableUndoRecording(true);
    db_->disableUndoRecording(true);
    db_->beginUndoGroup();
    // Beginning a group does not switch recording back on.
    EXPECT_FALSE(db_->undoRecording());
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        // Takes the value from 1 to 3 with nothing filed, so no undo can know about the 1 that was
        // there.
        thing->setValue(3);
    }
    db_->endUndoGroup();
    db_->disableUndoRecording(false);
    EXPECT_TRUE(db_->undoRecording()) << "one switch on, however often it was switched off";
    db_->beginUndoGroup();
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        thing->setValue(4);
    }
    db_->endUndoGroup();

    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    // The recorded write started from 3, so its undo goes back to 3.
    EXPECT_EQ(valueOf(id), 3);
    // Going back one step further succeeds too, but cannot reach 1, because the write from 1 to 3
    // was never recorded.
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk) << "the unrecorded change stays";
    EXPECT_EQ(valueOf(id), 3);
}

// The ids in the order of the block, so comparing two results checks places as well as members.
std::vector<AcDbObjectId> modelSpaceIds(AcDbDatabase& db)
{
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(db.rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForRead);
    AcDbBlockTableRecordIterator* raw = nullptr;
    // The last argument keeps erased entities in the walk. An undone append that was merely erased
    // would therefore still be listed, and the comparison with the earlier list would fail.
    modelSpace->newIterator(raw, true, false);
    // The iterator belongs to the caller, so it is owned here from the moment it is handed over.
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    std::vector<AcDbObjectId> ids;
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        it->getEntityId(id);
        ids.push_back(id);
    }
    return ids;
}

// The keys in iteration order, so an entry that came back at another place makes two results
// differ.
std::vector<std::wstring> dictionaryKeys(AcDbObjectId dictionaryId)
{
    AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
    std::unique_ptr<AcDbDictionaryIterator> it(dictionary->newIterator());
    std::vector<std::wstring> keys;
    for (; !it->done(); it->next())
        keys.push_back(it->name());
    return keys;
}

TEST_F(UndoTest, ContainersTakeBackTheirAppendsAndRemovalsBesideTheirOwnChanges)
{
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    addLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0));
    const AcDbObjectId dictionaryId = db_->namedObjectsDictionaryId();
    for (const wchar_t* key : {L"A", L"B", L"C"}) {
        AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
        auto* record = new AcDbXrecord();
        AcDbObjectId recordId;
        ASSERT_EQ(dictionary->setAt(key, record, recordId), Acad::eOk);
        // A new entry stays open after it was added and has to be closed before anything else can
        // open it.
        record->close();
    }
    // Entities, keys and layers are copied out before the group, as the state undo must reach.
    const std::vector<AcDbObjectId> entities = modelSpaceIds(*db_);
    const std::vector<std::wstring> keys = dictionaryKeys(dictionaryId);
    std::vector<AcDbObjectId> layers;
    {
        AcDbObjectPointer<AcDbLayerTable> table(db_->layerTableId(), AcDb::kForRead);
        layers = table->recordIds();
    }

    db_->beginUndoGroup();
    const AcDbObjectId first = addLine(AcGePoint3d(0, 2, 0), AcGePoint3d(1, 2, 0));
    {
        // The block's own change in between: its whole state, with the first append in it.
        AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(db_->rootObjectId(AcDbDatabase::kModelSpace),
                                                           AcDb::kForWrite);
        modelSpace->setOrigin(AcGePoint3d(5, 5, 0));
    }
    // Appended after the block's own state was filed, so undo has to take back an append, a full
    // state and another append in reverse order without losing or doubling an entity.
    addLine(AcGePoint3d(0, 3, 0), AcGePoint3d(1, 3, 0));
    {
        AcDbObjectPointer<AcDbLayerTable> table(db_->layerTableId(), AcDb::kForWrite);
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(L"NEW");
        ASSERT_EQ(table->add(layer), Acad::eOk);
        layer->close();
    }
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
        auto* record = new AcDbXrecord();
        AcDbObjectId recordId;
        ASSERT_EQ(dictionary->setAt(L"D", record, recordId), Acad::eOk);
        record->close();
        // An addition and a removal in one opening: of A, B and C the group leaves A and C, with D
        // beside them.
        ASSERT_EQ(dictionary->remove(L"B"), Acad::eOk);
    }
    db_->endUndoGroup();
    EXPECT_EQ(modelSpaceIds(*db_).size(), entities.size() + 2);
    // The state after the group is noted too, as the target for redo.
    const std::vector<AcDbObjectId> entitiesAfter = modelSpaceIds(*db_);
    const std::vector<std::wstring> keysAfter = dictionaryKeys(dictionaryId);

    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    EXPECT_EQ(modelSpaceIds(*db_), entities);
    EXPECT_TRUE(first.isErased());
    EXPECT_EQ(dictionaryKeys(dictionaryId), keys) << "B back in its place, D gone";
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
        AcDbObjectId b;
        ASSERT_EQ(dictionary->getAt(L"B", b), Acad::eOk);
        AcDbObjectPointer<AcDbXrecord> record(b, AcDb::kForRead);
        // Having the key back is not enough: the record must name the dictionary as its owner
        // again.
        EXPECT_EQ(record->ownerId(), dictionaryId);
    }
    // Opens and closes the table on each call, so it reads the current state and leaves nothing
    // open across the undo and redo below.
    auto layerIds = [&] {
        AcDbObjectPointer<AcDbLayerTable> table(db_->layerTableId(), AcDb::kForRead);
        return table->recordIds();
    };
    auto origin = [&] {
        AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(db_->rootObjectId(AcDbDatabase::kModelSpace),
                                                           AcDb::kForRead);
        return modelSpace->origin();
    };
    EXPECT_EQ(layerIds(), layers);
    EXPECT_EQ(origin(), AcGePoint3d::kOrigin);

    // Redone, the containers gain and lose the same entries at the same places again; undone
    // again, they are as before.
    ASSERT_EQ(db_->redoLastGroup(), Acad::eOk);
    EXPECT_EQ(modelSpaceIds(*db_), entitiesAfter);
    EXPECT_FALSE(first.isErased());
    EXPECT_EQ(dictionaryKeys(dictionaryId), keysAfter);
    EXPECT_EQ(layerIds().size(), layers.size() + 1);
    EXPECT_EQ(origin(), AcGePoint3d(5, 5, 0));
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    EXPECT_EQ(modelSpaceIds(*db_), entities);
    EXPECT_EQ(dictionaryKeys(dictionaryId), keys);
    EXPECT_EQ(layerIds(), layers);
    EXPECT_EQ(origin(), AcGePoint3d::kOrigin);
}

// Returns a copy of the list, which stays usable after the object is closed and can be compared
// after later changes.
AcDbVoidPtrArray reactorsOf(AcDbObjectId id)
{
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    return *object->reactors();
}

// Attaching and detaching a persistent reactor and renaming a key file the change alone: their
// undo costs as much in a dictionary of a thousand entries as in an empty one.
TEST_F(UndoTest, ReactorsAndRenamesFileOnlyTheirChange)
{
    const AcDbObjectId dictionaryId = db_->namedObjectsDictionaryId();
    AcDbObjectId erasedEntry;
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
        // A thousand entries make the dictionary's whole state large, so filing it in full would
        // show clearly in the byte count below.
        for (int i = 0; i < 1000; ++i) {
            auto* record = new AcDbXrecord();
            AcDbObjectId recordId;
            ASSERT_EQ(dictionary->setAt((L"K" + std::to_wstring(i)).c_str(), record, recordId), Acad::eOk);
            if (i == 7) {
                // Its key is free for a rename.
                ASSERT_EQ(record->erase(), Acad::eOk);
                erasedEntry = recordId;
            }
            record->close();
        }
    }
    const AcDbObjectId first = addThing(1);
    const AcDbObjectId second = addThing(2);
    const AcDbObjectId third = addThing(3);
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
        dictionary->addPersistentReactor(first);
        dictionary->addPersistentReactor(second);
    }
    const std::vector<std::wstring> keys = dictionaryKeys(dictionaryId);
    const AcDbVoidPtrArray reactors = reactorsOf(dictionaryId);
    // Taken after the setup, so the difference measures the group alone.
    const size_t filedBefore = db_->core().undo().filedBytes();

    db_->beginUndoGroup();
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
        dictionary->addPersistentReactor(third);
        // Removes the front entry while another is added at the same time: undo must put it back
        // at its old place, not at the end.
        EXPECT_EQ(dictionary->removePersistentReactor(first), Acad::eOk);
        EXPECT_TRUE(dictionary->setName(L"K1", L"One"));
        // Keys match without regard to case, so k7 meets K7. That entry is erased and therefore
        // gives way to the renamed one.
        EXPECT_TRUE(dictionary->setName(L"K2", L"k7"));
    }
    db_->endUndoGroup();
    // 200 bytes cannot hold a thousand keys of two or more characters, so only the four changes
    // can have been filed.
    EXPECT_LT(db_->core().undo().filedBytes() - filedBefore, 200u);
    EXPECT_NE(reactorsOf(dictionaryId), reactors);
    const std::vector<std::wstring> keysAfter = dictionaryKeys(dictionaryId);
    const AcDbVoidPtrArray reactorsAfter = reactorsOf(dictionaryId);

    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    EXPECT_EQ(dictionaryKeys(dictionaryId), keys);
    EXPECT_EQ(reactorsOf(dictionaryId), reactors) << "the first back before the second, the third gone";
    {
        // The entry was erased before the group and still is after the undo. It is revived for a
        // moment so that the lookup by key can find it.
        AcDbObjectPointer<AcDbXrecord> record(erasedEntry, AcDb::kForWrite, true);
        ASSERT_EQ(record->erase(false), Acad::eOk);
    }
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
        AcDbObjectId entry;
        EXPECT_EQ(dictionary->getAt(L"K7", entry), Acad::eOk);
        EXPECT_EQ(entry, erasedEntry) << "the erased entry that the rename dropped is back under its key";
    }
    {
        AcDbObjectPointer<AcDbXrecord> record(erasedEntry, AcDb::kForWrite);
        // Erased again so that redo meets the dictionary as undo left it.
        ASSERT_EQ(record->erase(), Acad::eOk);
    }

    // Redone, the change costs as little again, and undone again it is gone as before.
    ASSERT_EQ(db_->redoLastGroup(), Acad::eOk);
    // The baseline is still the one before the group, so what undo and redo file may not pile up
    // either.
    EXPECT_LT(db_->core().undo().filedBytes() - filedBefore, 200u);
    EXPECT_EQ(dictionaryKeys(dictionaryId), keysAfter);
    EXPECT_EQ(reactorsOf(dictionaryId), reactorsAfter);
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    EXPECT_EQ(dictionaryKeys(dictionaryId), keys);
    EXPECT_EQ(reactorsOf(dictionaryId), reactors);
}

// Undo must reach objects that are open at that moment, and the holders must see the old values
// through the pointers they already have.
TEST_F(UndoTest, UndoRestoresObjectsThatOthersHoldOpen)
{
    const AcDbObjectId read = addThing(1);
    const AcDbObjectId written = addThing(1);
    db_->beginUndoGroup();
    for (AcDbObjectId id : {read, written}) {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        thing->setValue(2);
    }
    db_->endUndoGroup();

    // Raw pointers, so both openings last across the undo and end only with the explicit closes
    // below.
    CoreThing* reader = nullptr;
    CoreThing* writer = nullptr;
    ASSERT_EQ(acdbOpenObject(reader, read, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(writer, written, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    EXPECT_EQ(reader->value(), 1);
    EXPECT_EQ(writer->value(), 1);
    EXPECT_TRUE(reader->isReadEnabled());
    // Undo changed the value under a reader without turning the reader's opening into one for
    // writing.
    EXPECT_FALSE(reader->isWriteEnabled()) << "still only read by its holder";
    EXPECT_EQ(reader->close(), Acad::eOk);
    EXPECT_EQ(writer->close(), Acad::eOk);
    EXPECT_EQ(valueOf(read), 1);
    EXPECT_EQ(valueOf(written), 1);
}

TEST_F(UndoTest, AnObjectThatCannotBeRestoredIsNamedAndFailsTheUndo)
{
    const AcDbObjectId id = addThing(1);
    db_->beginUndoGroup();
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        thing->setValue(2);
    }
    db_->endUndoGroup();
    // A module's bug: it deleted an object of the database; its id names nothing now.
    CoreThing* thing = nullptr;
    ASSERT_EQ(acdbOpenObject(thing, id, AcDb::kForRead), Acad::eOk);
    delete thing;
    // Receives a description of what could not be restored; the check looks only for the object's
    // handle in it.
    std::wstring failed;
    EXPECT_NE(db_->undoLastGroup(&failed), Acad::eOk);
    EXPECT_NE(failed.find(L"handle " + id.handle().text()), std::wstring::npos) << failed;
}

// Replaces the record's data by a single text item. The record keeps its own copy, so the chain is
// released here.
void setText(AcDbXrecord& record, const ACHAR* text)
{
    resbuf* chain = acutBuildList(1, text, 0);
    record.setFromRbChain(*chain);
    acutRelRb(chain);
}

// The text of an xrecord's first item, erased or not.
std::wstring textOf(AcDbObjectId recordId)
{
    AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForRead, true);
    resbuf* chain = nullptr;
    if (record.openStatus() != Acad::eOk || record->rbChain(&chain) != Acad::eOk || chain == nullptr)
        return L"";
    // Copied before the release, because the string belongs to the chain.
    const std::wstring text = chain->resval.rstring;
    acutRelRb(chain);
    return text;
}

// An xrecord of the text under "DATA" in a new extension dictionary of the thing; its id.
AcDbObjectId addRecordTo(AcDbObjectId thingId, const ACHAR* text)
{
    AcDbObjectPointer<CoreThing> thing(thingId, AcDb::kForWrite);
    // These checks are EXPECT and not ASSERT, since ASSERT returns without a value and does not
    // compile in a function that returns one.
    EXPECT_EQ(thing->createExtensionDictionary(), Acad::eOk);
    AcDbObjectPointer<AcDbDictionary> dictionary(thing->extensionDictionary(), AcDb::kForWrite);
    auto* record = new AcDbXrecord();
    // Filled before it joins the dictionary, so the text is already there when the record enters
    // the database.
    setText(*record, text);
    AcDbObjectId recordId;
    EXPECT_EQ(dictionary->setAt(L"DATA", record, recordId), Acad::eOk);
    record->close();
    return recordId;
}

TEST_F(UndoTest, UndoOfAnEraseBringsBackTheExtensionDictionaryAndItsEntries)
{
    AcDbObjectId id = addThing(1);
    const AcDbObjectId recordId = addRecordTo(id, L"kept");
    // The temporary pointer closes the record at the end of this statement, so it is not held open
    // during the erase.
    const AcDbObjectId dictionaryId = AcDbObjectPointer<AcDbXrecord>(recordId, AcDb::kForRead)->ownerId();
    db_->beginUndoGroup();
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        // Only the object is erased by hand; its dictionary and the record inside follow, and undo
        // must bring back all three.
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
    // Stored as DATA and found as data: the revived dictionary still looks keys up without regard
    // to case.
    EXPECT_TRUE(dictionary->has(L"data"));
}

// REDO brings back what the group left, not what its walk meets: taking back the append of a
// dictionary erases the entries it was given before their own appends are taken back, and they
// come back live with it.
TEST_F(UndoTest, AnEntryAppendedBeforeItsDictionaryIsRedoneAsTheGroupLeftIt)
{
    db_->beginUndoGroup();
    auto* record = new AcDbXrecord();
    AcDbObjectId recordId;
    // The record joins the database first and the dictionary second, so undo, walking backwards,
    // meets the dictionary's append before the record's.
    ASSERT_EQ(db_->addAcDbObject(recordId, record), Acad::eOk);
    auto* dictionary = new AcDbDictionary();
    AcDbObjectId dictionaryId;
    ASSERT_EQ(db_->addAcDbObject(dictionaryId, dictionary), Acad::eOk);
    ASSERT_EQ(dictionary->setAt(L"DATA", record, recordId), Acad::eOk);
    record->close();
    dictionary->close();
    db_->endUndoGroup();

    // The first round undoes what the group filed; the second undoes what redo filed, which must
    // serve as well.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
        EXPECT_TRUE(dictionaryId.isErased());
        EXPECT_TRUE(recordId.isErased());
        ASSERT_EQ(db_->redoLastGroup(), Acad::eOk);
        EXPECT_FALSE(dictionaryId.isErased());
        EXPECT_FALSE(recordId.isErased());
    }
}

// A group that changed an entry of an object's extension dictionary and then erased the object:
// redoing the erase takes the entry along before its changed state is put back, and U after REDO
// still gives the entry back live, as it was before the group.
TEST_F(UndoTest, AStateFiledBeforeItsOwnersEraseIsRedoneAsTheGroupLeftIt)
{
    const AcDbObjectId id = addThing(1);
    const AcDbObjectId recordId = addRecordTo(id, L"kept");
    db_->beginUndoGroup();
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        thing->setValue(2);
    }
    // The temporary pointer keeps the record open for writing until the end of the statement, so
    // it is closed again before its owner is erased.
    setText(*AcDbObjectPointer<AcDbXrecord>(recordId, AcDb::kForWrite), L"changed");
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        thing->erase();
    }
    db_->endUndoGroup();

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
        EXPECT_FALSE(id.isErased());
        EXPECT_EQ(valueOf(id), 1);
        EXPECT_FALSE(recordId.isErased());
        // Live again and with the text from before the group: undo has to reverse the erase and
        // the change of text.
        EXPECT_EQ(textOf(recordId), L"kept");
        ASSERT_EQ(db_->redoLastGroup(), Acad::eOk);
        EXPECT_TRUE(id.isErased());
        EXPECT_TRUE(recordId.isErased());
        // Read through an opening that admits erased objects: the record is erased, yet carries
        // the text the group gave it.
        EXPECT_EQ(textOf(recordId), L"changed");
    }
}

TEST_F(UndoTest, CancelThrowsAwayTheChangesOfTheOpening)
{
    AcDbObjectId id = addThing(1);
    db_->beginUndoGroup();
    CoreThing* thing = nullptr;
    ASSERT_EQ(acdbOpenObject(thing, id, AcDb::kForWrite), Acad::eOk);
    thing->setValue(50);
    thing->erase();
    // Ends the opening in place of a close, so no close follows. The value 50 and the erase are
    // both dropped, and the object is live with value 1.
    EXPECT_EQ(thing->cancel(), Acad::eOk);
    db_->endUndoGroup();
    EXPECT_EQ(valueOf(id), 1);
    EXPECT_FALSE(id.isErased());
}
} // namespace
