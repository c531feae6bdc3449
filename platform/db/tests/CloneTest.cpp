/*
 * Checks that copying objects within a drawing, into a new one and into an existing one gives
 * clones with the right references and owners, and that a stopped or failed copy is undone. A
 * clone operation fills an AcDbIdMapping with source and clone ids, tells the reactors before it
 * translates the ids inside the clones, and then ends or aborts. The tests read the map through
 * cloneOf and the notices through CloneEvents, or change a record during a copy with
 * CloneRecordWriter. Both reactors listen from construction to destruction, so the place of their
 * declaration decides what they hear.
 */
#include "CoreTestObjects.h"
#include "FailingAllocations.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbSymbolTableRecord.h"
#include "db/AcDbXrecord.h"
#include "db/DatabaseDeepClone.h"
#include "db/ObjectAssertions.h"
#include "db/resbuf.h"
#include "rx/AcRxEventReactor.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {
using CloneTest = CoreFixture;

// Looks the source up in the map: compute fills in the pair whose key is the source. The isCloned
// test is needed because a map can also pair an id with an object that was not cloned; such an id,
// like an unknown one, gives the null id.
AcDbObjectId cloneOf(const AcDbIdMapping& idMap, AcDbObjectId source)
{
    AcDbIdPair pair(source, AcDbObjectId::kNull, false);
    return idMap.compute(pair) && pair.isCloned() ? pair.value() : AcDbObjectId::kNull;
}

// Collects the ids in the model space of the given database, in the iterator's order. newIterator
// allocates the iterator and the caller deletes it; the ids stay usable after the record is
// closed.
AcDbObjectIdArray entitiesOf(AcDbDatabase* database)
{
    AcDbObjectIdArray ids;
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(database->rootObjectId(AcDbDatabase::kModelSpace),
                                                       AcDb::kForRead);
    AcDbBlockTableRecordIterator* iterator = nullptr;
    modelSpace->newIterator(iterator);
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId id;
        iterator->getEntityId(id);
        ids.append(id);
    }
    delete iterator;
    return ids;
}

// The objects cover three kinds of reference. The first thing links to the second, which is cloned
// with it; to outside, which is not in the list and is not cloned; and to owned, which is not in
// the list either but has to be cloned because the first thing owns it.
TEST_F(CloneTest, DeepCloneTranslatesReferencesBetweenClonesAndClonesOwnedObjects)
{
    AcDbObjectId outside = addThing(9);
    AcDbObjectId first = addThing(1);
    AcDbObjectId second = addThing(2);
    AcDbObjectId owned = addThing(3);
    {
        AcDbObjectPointer<CoreThing> thing(first, AcDb::kForWrite);
        thing->setLink(second);
        thing->setHardLink(outside);
        thing->setOwned(owned);
        thing->createExtensionDictionary();
    }
    {
        AcDbObjectPointer<CoreThing> thing(owned, AcDb::kForWrite);
        // setOwned above stored the way from the owner to the owned object; this stores the way
        // back, which the last check follows in the clones.
        thing->setOwnerId(first);
    }
    AcDbObjectId ownerId = db_->namedObjectsDictionaryId();
    AcDbIdMapping idMap;
    ASSERT_EQ(db_->deepCloneObjects(AcDbObjectIdArray{first, second}, ownerId, idMap), Acad::eOk);
    EXPECT_EQ(CoreThing::lastCloneContext, AcDb::kDcCopy);

    AcDbObjectId firstClone = cloneOf(idMap, first);
    AcDbObjectId secondClone = cloneOf(idMap, second);
    AcDbObjectId ownedClone = cloneOf(idMap, owned);
    ASSERT_FALSE(firstClone.isNull());
    ASSERT_FALSE(secondClone.isNull());
    ASSERT_FALSE(ownedClone.isNull()) << "owned objects go with their owner";
    AcDbObjectPointer<CoreThing> clone(firstClone, AcDb::kForRead);
    EXPECT_EQ(clone->value(), 1);
    EXPECT_EQ(clone->link(), secondClone);
    EXPECT_EQ(clone->hardLink(), outside) << "a reference to an object not cloned stays";
    EXPECT_EQ(clone->owned(), ownedClone);
    EXPECT_EQ(clone->ownerId(), ownerId);
    EXPECT_FALSE(clone->extensionDictionary().isNull());
    // The extension dictionary belongs to its object, so the clone needs one of its own. With a
    // shared id, a change made through one object would show in the other.
    EXPECT_NE(clone->extensionDictionary(), AcDbObjectPointer<CoreThing>(first, AcDb::kForRead)->extensionDictionary());
    AcDbObjectPointer<CoreThing> ownedCopy(ownedClone, AcDb::kForRead);
    EXPECT_EQ(ownedCopy->ownerId(), firstClone);
}

// Follows both halves of copy and paste: wblock writes the line into a new database, and insert
// brings the content of that database into a third. After each half the line's layer must belong
// to the database the line is in, since an object id names an object of one database only.
TEST_F(CloneTest, ClipboardWblocksIntoANewDrawingAndPasteInsertsIntoAnother)
{
    AcDbObjectId layerId;
    {
        AcDbObjectPointer<AcDbLayerTable> layers(db_->layerTableId(), AcDb::kForWrite);
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(L"Bewehrung");
        ASSERT_EQ(layers->add(layerId, layer), Acad::eOk);
        layer->close();
    }
    AcDbObjectId lineId = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    {
        AcDbObjectPointer<CoreLine> line(lineId, AcDb::kForWrite);
        line->setLayer(layerId);
    }

    AcDbDatabase* clipboard = nullptr;
    ASSERT_EQ(db_->wblock(clipboard, AcDbObjectIdArray{lineId}, AcGePoint3d(0, 0, 0)), Acad::eOk);
    // wblock hands the new database to its caller, so it is deleted here. It has to live until the
    // insert below has read from it.
    std::unique_ptr<AcDbDatabase> clipboardOwner(clipboard);
    AcDbObjectIdArray copied = entitiesOf(clipboard);
    ASSERT_EQ(copied.length(), 1);
    {
        AcDbObjectPointer<CoreLine> line(copied[0], AcDb::kForRead);
        EXPECT_EQ(line->database(), clipboard);
        EXPECT_EQ(line->end().x, 10.0);
        EXPECT_EQ(line->layerId().database(), clipboard) << "the layer came along";
        // This name is a string handed out to the caller, so acutDelString frees it after the
        // comparison.
        ACHAR* name = line->layer();
        EXPECT_STREQ(name, L"Bewehrung");
        acutDelString(name);
        EXPECT_EQ(line->ownerId(), clipboard->rootObjectId(AcDbDatabase::kModelSpace));
    }

    AcDbDatabase target;
    AcGeMatrix3d shift;
    shift.setToTranslation(AcGeVector3d(5, 0, 0));
    // The insert applies the shift to what it brings in, so the start at x 0 lands at x 5.
    ASSERT_EQ(target.insert(shift, clipboard), Acad::eOk);
    AcDbObjectIdArray pasted = entitiesOf(&target);
    ASSERT_EQ(pasted.length(), 1);
    AcDbObjectPointer<CoreLine> line(pasted[0], AcDb::kForRead);
    EXPECT_EQ(line->start().x, 5.0);
    EXPECT_EQ(line->layerId().database(), &target);
    ACHAR* name = line->layer();
    EXPECT_STREQ(name, L"Bewehrung");
    acutDelString(name);
}

// With a name, insert makes a block out of the source's model space. The source's insertion base
// (2, 3, 0) becomes the origin of the block, and the copied entities are owned by the new block
// record rather than by the model space.
TEST_F(CloneTest, InsertMakesAnotherDrawingABlockDefinition)
{
    AcDbDatabase source;
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), &source);
    source.setInsbase(AcGePoint3d(2, 3, 0));
    AcDbObjectId blockId;
    ASSERT_EQ(db_->insert(blockId, L"QZTR_Hpoint", &source), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    ASSERT_EQ(block.openStatus(), Acad::eOk);
    const ACHAR* name = nullptr;
    block->getName(name);
    EXPECT_STREQ(name, L"QZTR_Hpoint");
    EXPECT_EQ(block->origin().x, 2.0);
    AcDbBlockTableRecordIterator* iterator = nullptr;
    block->newIterator(iterator);
    int entities = 0;
    for (; !iterator->done(); iterator->step()) {
        AcDbEntity* entity = nullptr;
        // getEntity opens the entity, so it is closed again before the iterator steps on.
        ASSERT_EQ(iterator->getEntity(entity, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(entity->database(), db_.get());
        EXPECT_EQ(entity->ownerId(), blockId);
        entity->close();
        ++entities;
    }
    delete iterator;
    EXPECT_EQ(entities, 1);
}

// Writes down the clone events in the order they come; a stop in the translation notice answers
// that status.
class CloneEvents : public AcRxEventReactor {
public:
    // The reactor adds itself and has to be removed before it is destroyed, or the next notice
    // would call an object that is gone.
    CloneEvents() { acrxEvent->addReactor(this); }
    ~CloneEvents() override { acrxEvent->removeReactor(this); }

    void beginDeepClone(AcDbDatabase*, AcDbIdMapping& idMap) override
    {
        // The context number becomes part of the text: the tests expect 0 for deepCloneObjects, 7
        // for a wblock of chosen objects and 6 for an insert under a name.
        heard.push_back(L"beginDeepClone " + std::to_wstring(idMap.deepCloneContext()));
    }
    void beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus* status) override
    {
        // The comparison is written as 1 or 0. A 1 says that the map held pairs when the notice
        // came, so cloning had taken place before the translation.
        heard.push_back(L"beginDeepCloneXlation " + std::to_wstring(idMap.numPairs() > 0));
        *status = stop;
    }
    void abortDeepClone(AcDbIdMapping&) override { heard.push_back(L"abortDeepClone"); }
    void endDeepClone(AcDbIdMapping&) override { heard.push_back(L"endDeepClone"); }
    // The overloads write different texts, so that a wblock of chosen objects with a base point,
    // one of a block and one of the whole drawing can be told apart.
    void beginWblock(AcDbDatabase*, AcDbDatabase*, const AcGePoint3d*&) override { heard.push_back(L"beginWblock"); }
    void beginWblock(AcDbDatabase*, AcDbDatabase*, const AcDbObjectId&) override { heard.push_back(L"beginWblock block"); }
    void beginWblock(AcDbDatabase*, AcDbDatabase*) override { heard.push_back(L"beginWblock drawing"); }
    void otherWblock(AcDbDatabase*, AcDbIdMapping&, AcDbDatabase*) override { heard.push_back(L"otherWblock"); }
    void abortWblock(AcDbDatabase*) override { heard.push_back(L"abortWblock"); }
    void endWblock(AcDbDatabase*) override { heard.push_back(L"endWblock"); }
    void beginInsert(AcDbDatabase*, const ACHAR* name, AcDbDatabase*) override
    {
        heard.push_back(std::wstring(L"beginInsert ") + name);
    }
    void otherInsert(AcDbDatabase*, AcDbIdMapping&, AcDbDatabase*) override { heard.push_back(L"otherInsert"); }
    void endInsert(AcDbDatabase*) override { heard.push_back(L"endInsert"); }

    std::vector<std::wstring> heard;
    // Handed back at each translation notice. With eOk the operation goes on; the tests set
    // eInvalidInput and expect the operation to end with that same status.
    Acad::ErrorStatus stop = Acad::eOk;
};

using Heard = std::vector<std::wstring>;

// A stopped copy takes back what it made, and only that: a block it cloned lists the entities of
// the block it was made from until the translation, and erased, it leaves them where they are.
TEST_F(CloneTest, AStoppedCopyOfABlockLeavesTheBlocksEntities)
{
    AcDbObjectId blockId;
    AcDbObjectId lineId;
    {
        AcDbObjectPointer<AcDbBlockTable> table(db_->blockTableId(), AcDb::kForWrite);
        auto* block = new AcDbBlockTableRecord();
        block->setName(L"Detail");
        ASSERT_EQ(table->add(blockId, block), Acad::eOk);
        auto* line = new CoreLine();
        line->set(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        // The line's id is kept so that the test can look up its clone and check the source line
        // itself after the stop.
        ASSERT_EQ(block->appendAcDbEntity(lineId, line), Acad::eOk);
        line->close();
        block->close();
    }
    CloneEvents events;
    events.stop = Acad::eInvalidInput;
    AcDbDatabase other;
    AcDbIdMapping idMap;
    // The count is a running one, so the test compares it with its value before the copy.
    const int reported = objectAssertionCount();
    EXPECT_EQ(db_->wblockCloneObjects(AcDbObjectIdArray{blockId}, other.blockTableId(), idMap, AcDb::kDrcIgnore),
              Acad::eInvalidInput);
    // The map keeps its pairs after the stop, which is how the ids of the clones are found and
    // seen to be erased.
    EXPECT_TRUE(cloneOf(idMap, blockId).isErased());
    EXPECT_TRUE(cloneOf(idMap, lineId).isErased());
    EXPECT_FALSE(lineId.isErased());
    EXPECT_EQ(objectAssertionCount(), reported);
}

// Each operation is heard once, its cloning first and its translation at its end, however many
// clone calls it makes inside (an insert merges five tables and the model space).
TEST_F(CloneTest, ReactorsHearEachCloneOperationOnceInTheHostsOrder)
{
    const AcDbObjectId lineId = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    CloneEvents events;
    AcDbIdMapping copy;
    ASSERT_EQ(db_->deepCloneObjects(AcDbObjectIdArray{lineId}, db_->rootObjectId(AcDbDatabase::kModelSpace), copy),
              Acad::eOk);
    // Comparing the whole list also catches a notice too many or out of order. The list is cleared
    // before the next operation, so each comparison covers one operation.
    EXPECT_EQ(events.heard, (Heard{L"beginDeepClone 0", L"beginDeepCloneXlation 1", L"endDeepClone"}));

    events.heard.clear();
    AcDbDatabase* written = nullptr;
    ASSERT_EQ(db_->wblock(written, AcDbObjectIdArray{lineId}, AcGePoint3d::kOrigin), Acad::eOk);
    std::unique_ptr<AcDbDatabase> output(written);
    // The clone round lies inside the wblock: beginWblock comes before beginDeepClone and
    // endWblock after endDeepClone, with otherWblock just before the translation.
    EXPECT_EQ(events.heard, (Heard{L"beginWblock", L"beginDeepClone 7", L"otherWblock", L"beginDeepCloneXlation 1",
                                   L"endDeepClone", L"endWblock"}));

    events.heard.clear();
    AcDbObjectId blockId;
    // The drawing written by the wblock above is the source of this insert.
    ASSERT_EQ(db_->insert(blockId, L"Plan", output.get()), Acad::eOk);
    EXPECT_EQ(events.heard, (Heard{L"beginInsert Plan", L"beginDeepClone 6", L"otherInsert",
                                   L"beginDeepCloneXlation 1", L"endDeepClone", L"endInsert"}));
}

// A reactor that stops the translation stops the operation: its clones go again.
TEST_F(CloneTest, AStopAtTheTranslationTakesTheClonesBack)
{
    const AcDbObjectId lineId = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    CloneEvents events;
    events.stop = Acad::eInvalidInput;
    AcDbIdMapping idMap;
    EXPECT_EQ(db_->deepCloneObjects(AcDbObjectIdArray{lineId}, db_->rootObjectId(AcDbDatabase::kModelSpace), idMap),
              Acad::eInvalidInput);
    // A stopped round closes with abortDeepClone in place of endDeepClone.
    EXPECT_EQ(events.heard, (Heard{L"beginDeepClone 0", L"beginDeepCloneXlation 1", L"abortDeepClone"}));
    EXPECT_TRUE(cloneOf(idMap, lineId).isErased());

    events.heard.clear();
    AcDbDatabase* written = nullptr;
    // The stop ends both levels, the clone round first and the wblock around it second, and the
    // caller is left with no database to delete.
    EXPECT_EQ(db_->wblock(written, AcDbObjectIdArray{lineId}, AcGePoint3d::kOrigin), Acad::eInvalidInput);
    EXPECT_EQ(written, nullptr);
    EXPECT_EQ(events.heard, (Heard{L"beginWblock", L"beginDeepClone 7", L"otherWblock", L"beginDeepCloneXlation 1",
                                   L"abortDeepClone", L"abortWblock"}));
}

// A clone that runs short of memory anywhere, also as its round begins, leaves nothing of its round
// behind: a reactor that heard it begin hears it aborted, and the next clone on a map in the same
// place is heard whole, as a round of its own.
TEST_F(CloneTest, ACloneShortOfMemoryLeavesNoRoundBehind)
{
    const AcDbObjectId lineId = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    const AcDbObjectId modelSpace = db_->rootObjectId(AcDbDatabase::kModelSpace);
    CloneEvents events;
    // emplace destroys the map and builds the next one in the same storage, so each run has a
    // fresh map at the address of the last. A round still remembered by that address would disturb
    // the next run.
    std::optional<AcDbIdMapping> idMap;
    // Runs one clone, with a failure set at the given allocation or, for 0, with the allocations
    // counted. The list is cleared and the map built before that switch, so they are not part of
    // the count. A bad_alloc may leave the call or be handled inside it; either is accepted, and
    // stop() comes before the checks allocate again.
    const auto cloneWith = [&](long failing) {
        events.heard.clear();
        idMap.emplace();
        failing > 0 ? FailingAllocations::failFrom(failing) : FailingAllocations::count();
        try {
            db_->deepCloneObjects(AcDbObjectIdArray{lineId}, modelSpace, *idMap);
        } catch (const std::bad_alloc&) {
        }
        FailingAllocations::stop();
    };
    cloneWith(0);
    const Heard whole{L"beginDeepClone 0", L"beginDeepCloneXlation 1", L"endDeepClone"};
    ASSERT_EQ(events.heard, whole);
    // The undisturbed run gives the number of allocations, and the loop then sets the failure at
    // each position in turn: a count of 3 would give runs at 1, 2 and 3.
    const long total = FailingAllocations::counted();
    for (long at = 1; at <= total; ++at) {
        SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
        cloneWith(at);
        // A run that failed before its begin notice was written down has nothing to abort, and a
        // run heard whole has ended. What is left is a round that began and broke off, and its
        // last notice has to be the abort.
        if (std::find(events.heard.begin(), events.heard.end(), L"beginDeepClone 0") != events.heard.end() &&
            events.heard != whole) {
            EXPECT_EQ(events.heard.back(), L"abortDeepClone");
        }
        // An undisturbed run follows each failure; a round left open by the failure would make its
        // list differ from the full one.
        cloneWith(0);
        EXPECT_EQ(events.heard, whole);
    }
}

// WBLOCK of the whole drawing: the records of its tables, its named objects under their keys, its
// model space and its header, each naming the copies; nothing points back into the source.
TEST_F(CloneTest, WblockOfTheWholeDrawingCarriesTablesNamedObjectsAndHeader)
{
    AcDbObjectId layerId;
    {
        AcDbObjectPointer<AcDbLayerTable> layers(db_->layerTableId(), AcDb::kForWrite);
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(L"Unused");
        ASSERT_EQ(layers->add(layerId, layer), Acad::eOk);
        layer->close();
    }
    // Nothing is drawn on this layer, but it is the current one, so the header of the new drawing
    // has to name the layer's copy.
    ASSERT_EQ(db_->setClayer(layerId), Acad::eOk);
    db_->setInsbase(AcGePoint3d(4, 5, 0));
    const AcDbObjectId lineId = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    const AcDbObjectId thingId = addThing(7);
    {
        AcDbObjectPointer<CoreThing> thing(thingId, AcDb::kForWrite);
        // The thing is copied through the named objects dictionary and the line through the model
        // space, yet the link between them has to be translated. Both parts therefore have to
        // share one map.
        thing->setLink(lineId);
        AcDbObjectPointer<AcDbDictionary> named(db_->namedObjectsDictionaryId(), AcDb::kForWrite);
        AcDbObjectId entryId;
        ASSERT_EQ(named->setAt(L"QZTR_TEST", thing.object(), entryId), Acad::eOk);
    }

    AcDbDatabase* written = nullptr;
    AcDbIdMapping idMap;
    ASSERT_EQ(wblockDrawing(db_.get(), written, idMap), Acad::eOk);
    std::unique_ptr<AcDbDatabase> output(written);
    EXPECT_EQ(output->insbase().y, 5.0);
    AcDbObjectPointer<AcDbLayerTableRecord> clayer(output->clayer(), AcDb::kForRead);
    ASSERT_EQ(clayer.openStatus(), Acad::eOk);
    const ACHAR* name = nullptr;
    clayer->getName(name);
    EXPECT_STREQ(name, L"Unused") << "an unused layer comes along, and the current one is its copy";
    const AcDbObjectIdArray lines = entitiesOf(output.get());
    ASSERT_EQ(lines.length(), 1);
    AcDbObjectPointer<AcDbDictionary> named(output->namedObjectsDictionaryId(), AcDb::kForRead);
    AcDbObjectId entryId;
    ASSERT_EQ(named->getAt(L"QZTR_TEST", entryId), Acad::eOk);
    AcDbObjectPointer<CoreThing> thing(entryId, AcDb::kForRead);
    ASSERT_EQ(thing.openStatus(), Acad::eOk);
    EXPECT_EQ(thing->value(), 7);
    EXPECT_EQ(thing->link(), lines[0]) << "the link names the copy of the line";
    EXPECT_EQ(thing->ownerId(), output->namedObjectsDictionaryId());
}

TEST_F(CloneTest, SwapIdWithExchangesTheObjectsBehindTwoIds)
{
    AcDbObjectId first = addThing(1);
    AcDbObjectId second = addThing(2);
    {
        AcDbObjectPointer<CoreThing> thing(first, AcDb::kForWrite);
        // The open object takes its new id with it: the thing with value 1 answers with the second
        // id at once. It is closed before the values are read through the ids.
        ASSERT_EQ(thing->swapIdWith(second), Acad::eOk);
        EXPECT_EQ(thing->objectId(), second);
    }
    EXPECT_EQ(valueOf(first), 2);
    EXPECT_EQ(valueOf(second), 1);
}

// A copy that takes over an object's id also takes over its extension dictionary: erasing the
// object it replaced leaves the dictionary to the copy.
TEST_F(CloneTest, ErasingAReplacedObjectLeavesItsExtensionDictionaryToTheCopy)
{
    const AcDbObjectId original = addThing(1);
    AcDbObjectId dictionaryId;
    {
        AcDbObjectPointer<CoreThing> thing(original, AcDb::kForWrite);
        ASSERT_EQ(thing->createExtensionDictionary(), Acad::eOk);
        dictionaryId = thing->extensionDictionary();
    }
    // Stays open for write through the swap and the erase, because this very object has to be
    // erased, whatever its id is by then.
    AcDbObjectPointer<CoreThing> replaced(original, AcDb::kForWrite);
    AcDbObjectId copyId;
    {
        // The pointer takes over the clone while it is in no database. Adding it gives copyId, and
        // the end of the scope closes it before the swap.
        AcDbObjectPointer<CoreThing> copy;
        auto* cloned = CoreThing::cast(replaced->clone());
        ASSERT_EQ(copy.acquire(cloned), Acad::eOk);
        ASSERT_EQ(db_->addAcDbObject(copyId, copy.object()), Acad::eOk);
    }
    // After the swap the copy stands behind the original id and the replaced object behind copyId,
    // so the erase marks copyId and leaves the original id alive.
    ASSERT_EQ(replaced->swapIdWith(copyId), Acad::eOk);
    ASSERT_EQ(replaced->erase(), Acad::eOk);
    replaced.close();
    EXPECT_FALSE(original.isErased());
    EXPECT_FALSE(dictionaryId.isErased());
    EXPECT_EQ(AcDbObjectPointer<CoreThing>(original, AcDb::kForRead)->extensionDictionary(), dictionaryId);

    // Its own dictionary goes with an object.
    AcDbObjectPointer<CoreThing> owner(original, AcDb::kForWrite);
    ASSERT_EQ(owner->erase(), Acad::eOk);
    EXPECT_TRUE(dictionaryId.isErased());
}

TEST_F(CloneTest, WblockDropsReferencesThatStayBehind)
{
    AcDbObjectId behind = addThing(5);
    AcDbObjectId thingId = addThing(1);
    {
        AcDbObjectPointer<CoreThing> thing(thingId, AcDb::kForWrite);
        // The linked thing is not among the ids to clone. The hard link to an uncloned object in
        // the deep clone test stays, as it remains within one drawing; here the link would lead
        // from one drawing into another, so it becomes null.
        thing->setLink(behind);
    }
    AcDbDatabase other;
    AcDbIdMapping idMap;
    ASSERT_EQ(db_->wblockCloneObjects(AcDbObjectIdArray{thingId}, other.namedObjectsDictionaryId(), idMap,
                                      AcDb::kDrcIgnore),
              Acad::eOk);
    AcDbObjectPointer<CoreThing> clone(cloneOf(idMap, thingId), AcDb::kForRead);
    ASSERT_EQ(clone.openStatus(), Acad::eOk);
    EXPECT_EQ(clone->database(), &other);
    EXPECT_TRUE(clone->link().isNull()) << "a soft pointer into the source is dropped";
}

// The text of the record under RECORD in the object's extension dictionary; it writes a new one.
std::wstring recordText(AcDbObjectId ownerId)
{
    AcDbObjectId dictionaryId;
    // The owner is closed at the end of this statement, before its dictionary is opened. If the
    // owner cannot be opened or has no dictionary, the id stays null, the next open fails and the
    // answer is "none".
    if (AcDbObjectPointer<AcDbObject> owner(ownerId, AcDb::kForRead); owner.openStatus() == Acad::eOk)
        dictionaryId = owner->extensionDictionary();
    AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
    AcDbObjectId recordId;
    if (dictionary.openStatus() != Acad::eOk || dictionary->getAt(L"RECORD", recordId) != Acad::eOk)
        return L"none";
    AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForRead);
    resbuf* items = nullptr;
    record->rbChain(&items);
    // The string belongs to the chain, so it is copied before acutRelRb frees it. Type 1 is what
    // writeRecord stores; a chain that starts with another type gives an empty text.
    const std::wstring text = items != nullptr && items->restype == 1 ? items->resval.rstring : L"";
    acutRelRb(items);
    return text;
}

// Stores the text under RECORD in the object's extension dictionary, making the dictionary and the
// record where they are missing. It goes by the id the owner holds: as long as a clone still names
// the dictionary of its source, the source's record is the one written.
void writeRecord(AcDbObjectId ownerId, const wchar_t* text)
{
    AcDbObjectId dictionaryId;
    if (AcDbObjectPointer<AcDbObject> owner(ownerId, AcDb::kForWrite); owner.openStatus() == Acad::eOk) {
        if (owner->extensionDictionary().isNull())
            owner->createExtensionDictionary();
        dictionaryId = owner->extensionDictionary();
    }
    AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
    AcDbObjectPointer<AcDbXrecord> record;
    AcDbObjectId recordId;
    if (dictionary->getAt(L"RECORD", recordId) != Acad::eOk) {
        // A new record is in no database until setAt stores it under its key; one that exists is
        // reopened and overwritten.
        record.create();
        dictionary->setAt(L"RECORD", record.object(), recordId);
    } else {
        record.open(recordId, AcDb::kForWrite);
    }
    // The list is one pair, type 1 with the text, ended by 0. The record keeps a copy of its own,
    // so the chain is released here.
    resbuf* items = acutBuildList(1, text, 0);
    record->setFromRbChain(*items);
    acutRelRb(items);
}

// Writes the record that the clone of an object finds through its extension dictionary, at the
// translation notice (the clone's ids are still those of the object it was made from) or at the
// clone's end.
class CloneRecordWriter : public AcRxEventReactor {
public:
    // Keeps the id of the source, since the clone does not exist before the operation runs; the
    // map that comes with the notice leads to the clone.
    CloneRecordWriter(AcDbObjectId sourceId, bool beforeTranslation)
        : sourceId_(sourceId), beforeTranslation_(beforeTranslation)
    {
        acrxEvent->addReactor(this);
    }
    ~CloneRecordWriter() override { acrxEvent->removeReactor(this); }

    // The status is left as it came, so the copy goes on after the record is written.
    void beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus*) override
    {
        if (beforeTranslation_)
            writeRecord(cloneOf(idMap, sourceId_), L"changed");
    }
    void endDeepClone(AcDbIdMapping& idMap) override
    {
        if (!beforeTranslation_)
            writeRecord(cloneOf(idMap, sourceId_), L"changed");
    }

private:
    AcDbObjectId sourceId_;
    bool beforeTranslation_;
};

// A copy into another drawing leaves the drawing it is made from as it was: a reactor that writes
// a clone's record before the clone's ids are translated writes the source's, and the host reports
// it; written once they are, the record is the clone's own, and nothing is reported.
TEST_F(CloneTest, AChangeOfTheSourceWhileACopyIntoAnotherDrawingRunsIsReported)
{
    const AcDbObjectId thingId = addThing(1);
    for (const bool beforeTranslation : {true, false}) {
        SCOPED_TRACE(beforeTranslation ? "before the translation" : "at the clone's end");
        // The first pass leaves "changed" in the source's record, so the text is set back for each
        // pass, before the writer starts to listen.
        writeRecord(thingId, L"kept");
        CloneRecordWriter writer(thingId, beforeTranslation);
        AcDbDatabase other;
        AcDbIdMapping idMap;
        const int reported = objectAssertionCount();
        ASSERT_EQ(db_->wblockCloneObjects(AcDbObjectIdArray{thingId}, other.namedObjectsDictionaryId(), idMap,
                                          AcDb::kDrcIgnore),
                  Acad::eOk);
        // In the first pass the write lands in the source: one report comes, and the clone still
        // reads "kept". In the second it lands in the clone: the source reads "kept" and the count
        // does not move.
        EXPECT_EQ(objectAssertionCount() - reported, beforeTranslation ? 1 : 0);
        EXPECT_EQ(recordText(thingId), beforeTranslation ? L"changed" : L"kept");
        EXPECT_EQ(recordText(cloneOf(idMap, thingId)), beforeTranslation ? L"kept" : L"changed");
    }
}

TEST_F(CloneTest, CloneAndCopyFromMakeCopiesOutsideTheDatabase)
{
    AcDbObjectId id = addThing(4);
    AcDbObjectPointer<CoreThing> thing(id, AcDb::kForRead);
    // The clone has no id and belongs to no database, so the unique_ptr deletes it.
    std::unique_ptr<CoreThing> copy(CoreThing::cast(thing->clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->objectId().isNull());
    EXPECT_EQ(copy->value(), 4);
    copy->setValue(8);
    AcDbObjectPointer<CoreThing> other(addThing(0), AcDb::kForWrite);
    // copyFrom fills an object that is already in the database, so its value goes from 0 to 8. A
    // source of another class, like the dictionary below, is refused.
    EXPECT_EQ(other->copyFrom(copy.get()), Acad::eOk);
    EXPECT_EQ(other->value(), 8);
    AcDbDictionary dictionary;
    EXPECT_EQ(other->copyFrom(&dictionary), Acad::eNotThatKindOfClass);
}
} // namespace
