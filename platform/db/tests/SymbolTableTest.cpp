/*
 * Exercises the named tables of a drawing database: lookup, naming rules, renaming, erasing,
 * iteration, undo, the entities of blocks, and cloning between drawings. The tests start from a
 * new AcDbDatabase and count on the records it already holds, such as layer 0 and the ACAD
 * application. Small helpers open a table or record through a smart pointer, do one operation and
 * hand back its status, so the object is closed again before the next step opens it. Tests that
 * hold an object themselves end its scope or close it before a step needs it for writing.
 */
#include "SymbolTableTestSupport.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDimStyleTable.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLine.h"
#include "db/AcDbLinetypeTable.h"
#include "db/AcDbRegAppTable.h"
#include "db/AcDbTextStyleTable.h"

#include <string>
#include <vector>

namespace {

// Adds a new record of class Record under the name; answers the table's status.
template <class Record> Acad::ErrorStatus addRecord(AcDbObjectId tableId, const std::wstring& name, AcDbObjectId& id)
{
    // Opened through the base class, so one helper serves the different tables; Record has to be
    // the class that the table stores.
    AcDbObjectPointer<AcDbSymbolTable> table(tableId, AcDb::kForWrite);
    EXPECT_EQ(table.openStatus(), Acad::eOk);
    AcDbObjectPointer<Record> record;
    // The smart pointer owns the new record until the table takes it. An accepted record is closed
    // at the end of the scope, a refused one is freed, so callers have nothing to clean up.
    record.create();
    record->setName(name.c_str());
    return table->add(id, record.object());
}

std::vector<std::wstring> namesInTableOrder(AcDbObjectId tableId, bool skipErased = true)
{
    AcDbObjectPointer<AcDbSymbolTable> table(tableId, AcDb::kForRead);
    AcDbSymbolTableIterator* iterator = nullptr;
    table->newIterator(iterator, true, skipErased);
    std::vector<std::wstring> names;
    // The flag goes to both newIterator and step: the first decides where the walk starts, the
    // second which records it passes over later. Giving it to one alone could mix the two views.
    for (; !iterator->done(); iterator->step(true, skipErased)) {
        AcDbObjectId id;
        iterator->getRecordId(id);
        names.push_back(recordName(id));
    }
    // newIterator hands the iterator over to its caller.
    delete iterator;
    return names;
}

Acad::ErrorStatus setErased(AcDbObjectId id, bool erasing)
{
    // The last argument lets an erased object be opened; without it setErased(id, false) could
    // never bring one back.
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite, true);
    return object.openStatus() == Acad::eOk ? object->erase(erasing) : object.openStatus();
}

Acad::ErrorStatus rename(AcDbObjectId id, const ACHAR* name)
{
    AcDbObjectPointer<AcDbSymbolTableRecord> record(id, AcDb::kForWrite);
    return record.openStatus() == Acad::eOk ? record->setName(name) : record.openStatus();
}

} // namespace

TEST(SymbolTable, FindsRecordsWhateverTheCase)
{
    AcDbDatabase db;
    AcDbObjectId added;
    // The umlaut makes sure that case is folded beyond the ASCII letters.
    ASSERT_EQ(addRecord<AcDbLayerTableRecord>(db.layerTableId(), L"Äußere Lage", added), Acad::eOk);
    struct Case {
        AcDbObjectId tableId;
        const ACHAR* stored;
        const ACHAR* asked;
    };
    const Case cases[] = {
        {db.layerTableId(), L"Äußere Lage", L"äUßERE lAGE"},
        {db.linetypeTableId(), L"Continuous", L"CONTINUOUS"},
        {db.textStyleTableId(), L"Standard", L"sTaNdArD"},
        {db.dimStyleTableId(), L"ISO-25", L"iso-25"},
        {db.regAppTableId(), L"ACAD", L"acad"},
        {db.blockTableId(), ACDB_MODEL_SPACE, L"*MODEL_SPACE"},
    };
    for (const Case& c : cases) {
        // The stored spelling gives the reference id; the null check matters because two failed
        // lookups would compare equal below.
        const AcDbObjectId stored = recordIdIn(c.tableId, c.stored);
        EXPECT_FALSE(stored.isNull()) << c.stored;
        EXPECT_EQ(recordIdIn(c.tableId, c.asked), stored) << c.asked;
        AcDbObjectPointer<AcDbSymbolTable> table(c.tableId, AcDb::kForRead);
        EXPECT_TRUE(table->has(c.asked)) << c.asked;
        EXPECT_TRUE(table->has(stored));
    }
    // Lookup ignores case, but the record keeps the spelling it was given.
    EXPECT_EQ(recordName(added), L"Äußere Lage");
    // Folding case does not turn ß into ss, so this is a different name.
    EXPECT_TRUE(recordIdIn(db.layerTableId(), L"Äussere Lage").isNull());
}

TEST(SymbolTable, RefusesBadAndDuplicateNames)
{
    AcDbDatabase db;
    struct Case {
        std::wstring name;
        Acad::ErrorStatus expected;
    };
    // The rows run in order against one database: "Beton C25-30" must go in before "beton c25-30"
    // can clash with it, while "0" clashes with the layer every new drawing has. The two long
    // names mark the limit, 255 characters accepted and 256 refused.
    const Case cases[] = {
        {L"", Acad::eInvalidInput},
        {L"a<b", Acad::eInvalidInput},
        {L"x*", Acad::eInvalidInput},
        {L"Beton C25/30", Acad::eInvalidInput},
        {L" lead", Acad::eInvalidInput},
        {L"trail ", Acad::eInvalidInput},
        {std::wstring(256, L'n'), Acad::eInvalidInput},
        {std::wstring(255, L'n'), Acad::eOk},
        {L"Beton C25-30", Acad::eOk},
        {L"beton c25-30", Acad::eDuplicateRecord},
        {L"0", Acad::eDuplicateRecord},
    };
    for (const Case& c : cases) {
        AcDbObjectId id;
        EXPECT_EQ(addRecord<AcDbLayerTableRecord>(db.layerTableId(), c.name, id), c.expected) << c.name.size();
        // A refused record leaves the caller's id null.
        EXPECT_EQ(id.isNull(), c.expected != Acad::eOk);
    }

    // A record of another table is refused, and one already in a database too.
    AcDbObjectPointer<AcDbSymbolTable> layers(db.layerTableId(), AcDb::kForWrite);
    AcDbObjectPointer<AcDbTextStyleTableRecord> style;
    style.create();
    style->setName(L"Fremd");
    EXPECT_EQ(layers->add(style.object()), Acad::eWrongObjectType);
    AcDbObjectPointer<AcDbLayerTableRecord> zero(db.layerZero(), AcDb::kForRead);
    EXPECT_EQ(layers->add(zero.object()), Acad::eAlreadyInDb);
}

TEST(SymbolTable, RenamingChecksTheTable)
{
    AcDbDatabase db;
    AcDbObjectId first;
    AcDbObjectId second;
    ASSERT_EQ(addRecord<AcDbLayerTableRecord>(db.layerTableId(), L"Erste", first), Acad::eOk);
    ASSERT_EQ(addRecord<AcDbLayerTableRecord>(db.layerTableId(), L"Zweite", second), Acad::eOk);
    // The clash is found without regard to case, as in lookup.
    EXPECT_EQ(rename(second, L"ERSTE"), Acad::eDuplicateRecord);
    EXPECT_EQ(rename(second, L"Dritte|"), Acad::eInvalidInput);
    // Changing just the case of a record's own name is allowed, so the duplicate check must not
    // count the record being renamed.
    EXPECT_EQ(rename(first, L"ERSTE"), Acad::eOk);
    EXPECT_EQ(recordName(first), L"ERSTE");
    EXPECT_EQ(rename(second, L"Erste Neu"), Acad::eOk);
    // Lookup follows the new name at once and leads to the same id: renaming keeps the record's
    // identity.
    EXPECT_EQ(recordIdIn(db.layerTableId(), L"erste neu"), second);
    // The names the drawing relies on stay.
    EXPECT_EQ(rename(db.layerZero(), L"Null"), Acad::eNotApplicable);
    EXPECT_EQ(rename(db.continuousLinetype(), L"Durchgehend"), Acad::eNotApplicable);
    EXPECT_EQ(rename(db.rootObjectId(AcDbDatabase::kModelSpace), L"Modell"), Acad::eNotApplicable);
}

TEST(SymbolTable, ErasedRecordsAreFoundOnlyWhenAskedFor)
{
    AcDbDatabase db;
    AcDbObjectId id;
    ASSERT_EQ(addRecord<AcDbLayerTableRecord>(db.layerTableId(), L"Alt", id), Acad::eOk);
    ASSERT_EQ(setErased(id, true), Acad::eOk);

    AcDbObjectPointer<AcDbLayerTable> table(db.layerTableId(), AcDb::kForRead);
    AcDbObjectId found;
    EXPECT_EQ(table->getAt(L"alt", found), Acad::eKeyNotFound);
    EXPECT_FALSE(table->has(L"Alt"));
    EXPECT_FALSE(table->has(id));
    // The third argument admits erased records; the id is the old one, since erasing marks the
    // record and leaves it in the table.
    EXPECT_EQ(table->getAt(L"alt", found, true), Acad::eOk);
    EXPECT_EQ(found, id);
    AcDbLayerTableRecord* record = nullptr;
    // The overload that opens the record fails the same way and leaves the pointer null, so there
    // is nothing to close.
    EXPECT_EQ(table->getAt(L"Alt", record, AcDb::kForRead), Acad::eKeyNotFound);
    EXPECT_EQ(record, nullptr);
    // addRecord opens this table for writing further down, which a reader still holding it would
    // prevent.
    table.close();

    EXPECT_EQ(namesInTableOrder(db.layerTableId()), std::vector<std::wstring>{L"0"});
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(namesInTableOrder(db.layerTableId(), false), (std::vector<std::wstring>{L"0", L"Alt"}));

    // A new record may take the name of an erased one.
    AcDbObjectId again;
    EXPECT_EQ(addRecord<AcDbLayerTableRecord>(db.layerTableId(), L"ALT", again), Acad::eOk);
    // Two records now answer to this name apart from case, one erased; the plain lookup must give
    // the live one.
    EXPECT_EQ(recordIdIn(db.layerTableId(), L"alt"), again);
}

TEST(SymbolTable, IteratorWalksBothWaysAndSeeks)
{
    AcDbDatabase db;
    AcDbObjectId id;
    for (const ACHAR* name : {L"A", L"B", L"C"})
        ASSERT_EQ(addRecord<AcDbRegAppTableRecord>(db.regAppTableId(), name, id), Acad::eOk);
    ASSERT_EQ(setErased(recordIdIn(db.regAppTableId(), L"B"), true), Acad::eOk);

    AcDbObjectPointer<AcDbRegAppTable> table(db.regAppTableId(), AcDb::kForRead);
    AcDbRegAppTableIterator* iterator = nullptr;
    // The false starts the walk at the last record, so the steps below must go backwards too.
    // Erased records are skipped by default: from ACAD, A, B, C with B erased the walk gives C, A,
    // ACAD.
    ASSERT_EQ(table->newIterator(iterator, false), Acad::eOk);
    std::vector<std::wstring> backwards;
    for (; !iterator->done(); iterator->step(false)) {
        AcDbRegAppTableRecord* record = nullptr;
        ASSERT_EQ(iterator->getRecord(record, AcDb::kForRead), Acad::eOk);
        const ACHAR* name = nullptr;
        record->getName(name);
        backwards.push_back(name);
        // getRecord opened the record, so it is closed in the same round.
        record->close();
    }
    EXPECT_EQ(backwards, (std::vector<std::wstring>{L"C", L"A", L"ACAD"}));
    // The loop has run the iterator past its end; seek puts it back on a record without a new
    // iterator.
    EXPECT_EQ(iterator->seek(recordIdIn(db.regAppTableId(), L"A")), Acad::eOk);
    AcDbObjectId current;
    iterator->getRecordId(current);
    EXPECT_EQ(recordName(current), L"A");
    // A valid id from another table is not found here.
    EXPECT_EQ(iterator->seek(db.layerZero()), Acad::eKeyNotFound);
    delete iterator;
}

TEST(SymbolTable, RecordsTheDrawingReliesOnCannotBeErased)
{
    AcDbDatabase db;
    AcDbObjectId spare;
    ASSERT_EQ(addRecord<AcDbLayerTableRecord>(db.layerTableId(), L"Frei", spare), Acad::eOk);
    // Current settings and fixed records are both covered: layer 0 and the standard linetypes, the
    // current layer, text style and dimension style, and the two space blocks.
    const AcDbObjectId kept[] = {db.layerZero(),
                                 db.clayer(),
                                 db.byLayerLinetype(),
                                 db.byBlockLinetype(),
                                 db.continuousLinetype(),
                                 db.textstyle(),
                                 db.dimstyle(),
                                 db.rootObjectId(AcDbDatabase::kModelSpace),
                                 db.rootObjectId(AcDbDatabase::kPaperSpace)};
    for (const AcDbObjectId& id : kept) {
        EXPECT_EQ(setErased(id, true), Acad::eNotApplicable) << recordName(id);
        // A refusal must also leave the record unmarked, not just report an error.
        EXPECT_FALSE(id.isErased());
    }
    // A layer nothing relies on can be erased and brought back, so the refusals above do not come
    // from layers as such.
    EXPECT_EQ(setErased(spare, true), Acad::eOk);
    EXPECT_EQ(setErased(spare, false), Acad::eOk);
    EXPECT_FALSE(spare.isErased());
}

TEST(SymbolTable, UndoRestoresARenamedRecord)
{
    AcDbDatabase db;
    AcDbObjectId id;
    ASSERT_EQ(addRecord<AcDbTextStyleTableRecord>(db.textStyleTableId(), L"Titel", id), Acad::eOk);
    // The record is added before the group begins, so undoing the group takes back the renaming
    // alone and the record stays.
    db.beginUndoGroup();
    ASSERT_EQ(rename(id, L"Überschrift"), Acad::eOk);
    db.endUndoGroup();
    EXPECT_TRUE(recordIdIn(db.textStyleTableId(), L"Titel").isNull());
    ASSERT_EQ(db.undoLastGroup(), Acad::eOk);
    // The table's lookup has to go back together with the record: the old name leads to the same
    // id again and the new one to nothing.
    EXPECT_EQ(recordIdIn(db.textStyleTableId(), L"titel"), id);
    EXPECT_TRUE(recordIdIn(db.textStyleTableId(), L"Überschrift").isNull());
}

TEST(BlockTable, NumbersAnonymousBlocksAndKeepsLayoutNames)
{
    AcDbDatabase db;
    std::vector<std::wstring> names;
    // The number comes from the table, not the caller. *U and *u share one count and keep their
    // letter's case, giving *U1 and *u2; *D and *S start counts of their own; the 7 in *U7 is
    // dropped for the next free number, giving *U3.
    for (const ACHAR* name : {L"*U", L"*u", L"*D", L"*U7", L"*S"}) {
        AcDbObjectId id;
        ASSERT_EQ(addRecord<AcDbBlockTableRecord>(db.blockTableId(), name, id), Acad::eOk) << name;
        names.push_back(recordName(id));
        AcDbObjectPointer<AcDbBlockTableRecord> block(id, AcDb::kForRead);
        EXPECT_TRUE(block->isAnonymous());
        EXPECT_FALSE(block->isLayout());
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"*U1", L"*u2", L"*D1", L"*U3", L"*S1"}));

    // A leading star is kept for anonymous blocks and layouts, so layout names, a bare star and a
    // malformed number are all refused here.
    for (const ACHAR* reserved : {L"*Model_Space", L"*PAPER_SPACE", L"*Paper_Space7", L"*", L"*U-1"}) {
        AcDbObjectId id;
        EXPECT_EQ(addRecord<AcDbBlockTableRecord>(db.blockTableId(), reserved, id), Acad::eInvalidInput) << reserved;
    }
    AcDbObjectId named;
    ASSERT_EQ(addRecord<AcDbBlockTableRecord>(db.blockTableId(), L"QZTR_TEMP_BLOCK", named), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> block(named, AcDb::kForRead);
    EXPECT_FALSE(block->isAnonymous());
    EXPECT_FALSE(block->isFromExternalReference());
}

TEST(BlockTable, OwnsItsEntitiesInAppendOrder)
{
    DrawingRoundTrip files;
    AcDbDatabase db;
    AcDbObjectId blockId;
    ASSERT_EQ(addRecord<AcDbBlockTableRecord>(db.blockTableId(), L"Rahmen", blockId), Acad::eOk);
    std::vector<AcDbObjectId> lines;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
        block->setOrigin(AcGePoint3d(10.0, 20.0, 0.0));
        for (int i = 0; i < 3; ++i) {
            auto* line = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0));
            AcDbObjectId lineId;
            ASSERT_EQ(block->appendAcDbEntity(lineId, line), Acad::eOk);
            EXPECT_EQ(line->ownerId(), blockId);
            // The line was given no layer, so appending puts it on the current one.
            EXPECT_EQ(line->layerId(), db.clayer());
            EXPECT_EQ(block->appendAcDbEntity(line), Acad::eAlreadyInDb);
            // Appending leaves the line open, although the database owns it from then on.
            line->close();
            lines.push_back(lineId);
        }
    }
    // The middle line is erased, so a wrong order or a wrong skip shows up in the lists compared
    // below.
    ASSERT_EQ(setErased(lines[1], true), Acad::eOk);

    const auto entitiesOf = [](AcDbDatabase& database, const ACHAR* blockName, bool skipErased) {
        AcDbObjectPointer<AcDbBlockTableRecord> block(recordIdIn(database.blockTableId(), blockName), AcDb::kForRead);
        AcDbBlockTableRecordIterator* iterator = nullptr;
        block->newIterator(iterator, true, skipErased);
        // Handles are collected instead of ids because an id belongs to one loaded database, while
        // a handle is saved with the drawing and can be compared after reopening.
        std::vector<AcDbHandle> handles;
        for (; !iterator->done(); iterator->step(true, skipErased)) {
            AcDbEntity* entity = nullptr;
            // Erased entities may be opened here, so the iterator's skipErased alone decides
            // whether they are listed.
            if (iterator->getEntity(entity, AcDb::kForRead, true) == Acad::eOk) {
                handles.push_back(entity->objectId().handle());
                entity->close();
            }
        }
        delete iterator;
        return handles;
    };
    const std::vector<AcDbHandle> live = {lines[0].handle(), lines[2].handle()};
    const std::vector<AcDbHandle> all = {lines[0].handle(), lines[1].handle(), lines[2].handle()};
    EXPECT_EQ(entitiesOf(db, L"Rahmen", true), live);
    EXPECT_EQ(entitiesOf(db, L"Rahmen", false), all);

    // Erased entities are not saved.
    std::unique_ptr<AcDbDatabase> reopened = files.reopen(db);
    EXPECT_EQ(entitiesOf(*reopened, L"rahmen", true), live);
    // Asking for erased entities as well shows that the line is gone from the saved drawing, not
    // just hidden.
    EXPECT_EQ(entitiesOf(*reopened, L"rahmen", false), live);
    AcDbObjectPointer<AcDbBlockTableRecord> block(recordIdIn(reopened->blockTableId(), L"Rahmen"), AcDb::kForRead);
    EXPECT_EQ(block->origin(), AcGePoint3d(10.0, 20.0, 0.0));
}

TEST(BlockTable, ErasingABlockErasesItsEntities)
{
    AcDbDatabase db;
    AcDbObjectId blockId;
    // The table stores this block as *U1, the name looked up at the end.
    ASSERT_EQ(addRecord<AcDbBlockTableRecord>(db.blockTableId(), L"*U", blockId), Acad::eOk);
    AcDbObjectId lineId;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        ASSERT_EQ(block->appendAcDbEntity(lineId, line), Acad::eOk);
        line->close();
    }
    // Block and line are both closed by now. Erasing the block reaches the line through ownership,
    // without the test touching it.
    ASSERT_EQ(setErased(blockId, true), Acad::eOk);
    EXPECT_TRUE(lineId.isErased());
    EXPECT_TRUE(recordIdIn(db.blockTableId(), L"*U1").isNull());
}

TEST(BlockTable, AppendNeedsABlockInADatabase)
{
    // Never added to a table, so it has no database that could take over an entity.
    AcDbBlockTableRecord loose;
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    EXPECT_EQ(loose.appendAcDbEntity(line), Acad::eNoDatabase);
    EXPECT_EQ(loose.appendAcDbEntity(nullptr), Acad::eNullEntityPointer);
    // A refused append leaves the line with its caller, who has to delete it.
    delete line;
}

TEST(SymbolTable, CloningIntoAnotherDrawingMapsRecordsByName)
{
    AcDbDatabase source;
    AcDbObjectId layerId;
    ASSERT_EQ(addRecord<AcDbLayerTableRecord>(source.layerTableId(), L"Bewehrung", layerId), Acad::eOk);
    AcDbObjectId dashedId;
    ASSERT_EQ(addRecord<AcDbLinetypeTableRecord>(source.linetypeTableId(), L"Strich", dashedId), Acad::eOk);
    {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForWrite);
        // The layer points to a record in another table, so cloning a line has to bring along the
        // layer and, through it, the linetype.
        layer->setLinetypeObjectId(dashedId);
        AcCmColor red;
        red.setColorIndex(1);
        layer->setColor(red);
    }
    AcDbObjectIdArray lines;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> model(source.rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForWrite);
        // One line on the new layer and one on layer 0, in this order; the results of cloneLines
        // follow it, index 0 for the new layer and 1 for layer 0.
        for (const AcDbObjectId& layer : {layerId, source.layerZero()}) {
            auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
            line->setLayer(layer);
            AcDbObjectId lineId;
            ASSERT_EQ(model->appendAcDbEntity(lineId, line), Acad::eOk);
            line->close();
            lines.append(lineId);
        }
    }

    // Clones both lines into the destination's model space and returns the layers of the clones.
    // With kDrcIgnore a record whose name already exists there is kept and the source's is not
    // copied over it.
    const auto cloneLines = [&](AcDbDatabase& destination) {
        AcDbIdMapping idMap;
        EXPECT_EQ(source.wblockCloneObjects(lines, destination.rootObjectId(AcDbDatabase::kModelSpace), idMap,
                                            AcDb::kDrcIgnore),
                  Acad::eOk);
        std::vector<AcDbObjectId> layers;
        for (const AcDbObjectId& lineId : lines) {
            // The pair goes in with the source id as its key; compute fills in the id of the
            // clone.
            AcDbIdPair pair(lineId, AcDbObjectId::kNull, false);
            EXPECT_TRUE(idMap.compute(pair));
            AcDbObjectPointer<AcDbEntity> clone(pair.value(), AcDb::kForRead);
            // A clone that cannot be opened gives a null id, which keeps the positions in step
            // with the lines.
            layers.push_back(clone.openStatus() == Acad::eOk ? clone->layerId() : AcDbObjectId::kNull);
        }
        return layers;
    };

    // A destination without the layer gets it, with its linetype, both in their tables.
    AcDbDatabase fresh;
    std::vector<AcDbObjectId> layers = cloneLines(fresh);
    EXPECT_EQ(layers[0], recordIdIn(fresh.layerTableId(), L"bewehrung"));
    // Layer 0 exists in both drawings, so the clone is tied to the destination's own.
    EXPECT_EQ(layers[1], fresh.layerZero());
    {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(layers[0], AcDb::kForRead);
        ASSERT_EQ(layer.openStatus(), Acad::eOk);
        EXPECT_EQ(layer->ownerId(), fresh.layerTableId());
        EXPECT_EQ(layer->color().colorIndex(), 1);
        EXPECT_EQ(layer->linetypeObjectId(), recordIdIn(fresh.linetypeTableId(), L"Strich"));
        // Needed beside the comparison above, which would also hold if the linetype were missing
        // and both ids were null.
        EXPECT_FALSE(layer->linetypeObjectId().isNull());
    }

    // A destination that has a layer of that name keeps its own.
    AcDbDatabase owning;
    AcDbObjectId ownLayer;
    ASSERT_EQ(addRecord<AcDbLayerTableRecord>(owning.layerTableId(), L"BEWEHRUNG", ownLayer), Acad::eOk);
    layers = cloneLines(owning);
    EXPECT_EQ(layers[0], ownLayer);
    AcDbObjectPointer<AcDbLayerTableRecord> kept(ownLayer, AcDb::kForRead);
    // Colour 7 is the destination's own; the source layer has colour 1, so a copied or overwritten
    // record would show here.
    EXPECT_EQ(kept->color().colorIndex(), 7);
    // The differing case counts as the same name, so no second layer appears.
    EXPECT_EQ(namesInTableOrder(owning.layerTableId()), (std::vector<std::wstring>{L"0", L"BEWEHRUNG"}));
}
