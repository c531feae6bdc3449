// Every id that a clone into another drawing brings in names that drawing: the standard entities
// and objects of one drawing, inserted, pasted or written into another, keep no id of the first
// (which the operation may free right after), however they file it and whatever they build of
// themselves on the way.
#include "EntityTestSupport.h"

#include "db/AcDb2dPolyline.h"
#include "db/AcDb3dPolyline.h"
#include "db/AcDbAlignedDimension.h"
#include "db/AcDbArc.h"
#include "db/AcDbAttribute.h"
#include "db/AcDbAttributeDefinition.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbCircle.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbDimStyleTable.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLine.h"
#include "db/AcDbMText.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbRegion.h"
#include "db/AcDbRotatedDimension.h"
#include "db/AcDbSolid.h"
#include "db/AcDbText.h"
#include "db/AcDbTextStyleTable.h"
#include "db/AcDbXrecord.h"
#include "db/DatabaseDeepClone.h"
#include "db/dumpDatabase.h"
#include "db/resbuf.h"
#include "ge/AcGeMatrix3d.h"

#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Adds the record to the table under the name; its id.
template <class Table, class Record> AcDbObjectId addRecord(AcDbObjectId tableId, Record* record, const ACHAR* name)
{
    // The table stays open for write only while this runs, and the record is closed after add,
    // which leaves it open. A caller can therefore reopen the returned id at once, as addMarkBlock
    // does.
    AcDbObjectPointer<Table> table(tableId, AcDb::kForWrite);
    EXPECT_EQ(record->setName(name), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    return id;
}

// A block holding a circle and an attribute definition; its id.
AcDbObjectId addMarkBlock(AcDbDatabase& db, AcDbObjectId layerId)
{
    auto* block = new AcDbBlockTableRecord();
    const AcDbObjectId blockId = addRecord<AcDbBlockTable>(db.blockTableId(), block, L"Marke");
    AcDbObjectPointer<AcDbBlockTableRecord> open(blockId, AcDb::kForWrite);
    auto* circle = new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
    // The defaults come before the layer, since they set a layer of their own and would overwrite
    // this one.
    circle->setDatabaseDefaults(&db);
    circle->setLayer(layerId);
    // The order of appending counts: the circle takes index 0 and the definition index 1, by which
    // fillWithEveryKind finds the definition again.
    open->appendAcDbEntity(circle);
    circle->close();
    auto* definition = new AcDbAttributeDefinition();
    definition->setDatabaseDefaults(&db);
    definition->setTag(L"POS");
    definition->setTextString(L"1");
    open->appendAcDbEntity(definition);
    definition->close();
    return blockId;
}

// One of each standard entity in model space, and in paper space a line; text on a style of the
// drawing's own, dimensions in a dimension style that names it, an xrecord naming an entity.
void fillWithEveryKind(AcDbDatabase& db)
{
    // Styles and layer come first because the entities below take their ids. The text style is
    // reached two ways, directly from the texts and through the dimension style, so a clone has
    // ids to translate in table records as well as in entities.
    auto* textStyle = new AcDbTextStyleTableRecord();
    textStyle->setFileName(L"isocp.shx");
    const AcDbObjectId styleId = addRecord<AcDbTextStyleTable>(db.textStyleTableId(), textStyle, L"Schrift");
    auto* dimStyle = new AcDbDimStyleTableRecord();
    dimStyle->setDimtxsty(styleId);
    const AcDbObjectId dimStyleId = addRecord<AcDbDimStyleTable>(db.dimStyleTableId(), dimStyle, L"Bemassung");
    auto* layer = new AcDbLayerTableRecord();
    layer->setLinetypeObjectId(db.continuousLinetype());
    const AcDbObjectId layerId = addRecord<AcDbLayerTable>(db.layerTableId(), layer, L"Bewehrung");

    // Puts an entity on the test's own layer, so that it names a record a new target drawing does
    // not have yet, and answers the id under which model space holds it.
    auto add = [&](AcDbEntity* entity) {
        entity->setDatabaseDefaults(&db);
        entity->setLayer(layerId);
        return addToModelSpace(db, entity);
    };
    const AcDbObjectId lineId = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    add(new AcDbArc(AcGePoint3d(5, 5, 0), 2.0, 0.0, 1.5));
    add(new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 3.0));
    auto* polyline = new AcDbPolyline();
    polyline->addVertexAt(0, AcGePoint2d(0, 20));
    // The bulge of 0.5 makes the segment from (10, 20) to (20, 20) an arc: half the chord is 5, so
    // it stands 0.5 * 5 = 2.5 off the chord.
    polyline->addVertexAt(1, AcGePoint2d(10, 20), 0.5);
    polyline->addVertexAt(2, AcGePoint2d(20, 20));
    AcDbObjectPointer<AcDbPolyline> light(add(polyline), AcDb::kForRead);
    add(AcDb2dPolyline::fromLightweight(*light.object()));
    light.close();
    add(new AcDb3dPolyline(AcGePoint3dArray{AcGePoint3d(0, 30, 0), AcGePoint3d(10, 30, 5)}));
    add(new AcDbText(AcGePoint3d(0, 40, 0), L"Text", styleId, 2.5));
    auto* mtext = new AcDbMText();
    mtext->setContents(L"MText");
    mtext->setTextStyle(styleId);
    add(mtext);
    add(new AcDbSolid(AcGePoint3d(0, 50, 0), AcGePoint3d(5, 50, 0), AcGePoint3d(0, 55, 0)));
    add(new AcDbRotatedDimension(0.0, AcGePoint3d(0, 60, 0), AcGePoint3d(30, 60, 0), AcGePoint3d(15, 70, 0), nullptr,
                                 dimStyleId));
    add(new AcDbAlignedDimension(AcGePoint3d(0, 80, 0), AcGePoint3d(30, 90, 0), AcGePoint3d(15, 95, 0), nullptr,
                                 dimStyleId));
    auto* outline = new AcDbCircle(AcGePoint3d(50, 50, 0), AcGeVector3d::kZAxis, 4.0);
    // createFromCurves leaves the curve with the caller, so this pointer frees the outline at the
    // end; the region made from it goes to the drawing through add.
    std::unique_ptr<AcDbCurve> owned(outline);
    AcDbVoidPtrArray regions;
    ASSERT_EQ(AcDbRegion::createFromCurves(AcDbVoidPtrArray{outline}, regions), Acad::eOk);
    add(static_cast<AcDbRegion*>(regions[0]));

    const AcDbObjectId markId = addMarkBlock(db, layerId);
    const AcDbObjectId referenceId = add(new AcDbBlockReference(AcGePoint3d(60, 0, 0), markId));
    {
        AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForWrite);
        AcDbObjectPointer<AcDbAttributeDefinition> definition(blockEntityIds(markId)[1], AcDb::kForRead);
        auto* attribute = new AcDbAttribute();
        // blockTransform takes the definition's place inside the block to the insertion at (60, 0,
        // 0).
        attribute->setAttributeFromBlock(definition.object(), reference->blockTransform());
        ASSERT_EQ(reference->appendAttribute(attribute), Acad::eOk);
        attribute->close();
    }

    AcDbObjectPointer<AcDbBlockTableRecord> paper(db.rootObjectId(AcDbDatabase::kPaperSpace), AcDb::kForWrite);
    // The add above files into model space only, so the sheet line goes through the same steps by
    // hand on the paper space record.
    auto* sheetLine = new AcDbLine(AcGePoint3d(10, 10, 0), AcGePoint3d(280, 10, 0));
    sheetLine->setDatabaseDefaults(&db);
    sheetLine->setLayer(layerId);
    paper->appendAcDbEntity(sheetLine);
    sheetLine->close();
    paper.close();

    AcDbObjectPointer<AcDbDictionary> named(db.namedObjectsDictionaryId(), AcDb::kForWrite);
    AcDbObjectPointer<AcDbXrecord> record;
    record.create();
    // acutBuildList takes an id as a pair of integers, here the old id and zero. Group 330 is a
    // soft pointer, so the clone has to translate an id held in an xrecord's data; the closing 0
    // ends the list.
    const Adesk::IntPtr line[2] = {lineId.asOldId(), 0};
    resbuf* data = acutBuildList(330, line, 1, L"Stab", 0);
    record->setFromRbChain(*data);
    acutRelRb(data);
    AcDbObjectId recordId;
    ASSERT_EQ(named->setAt(L"QZTR_LINK", record.object(), recordId), Acad::eOk);
}

// The objects of the drawing's dump that file an id of another drawing.
std::string objectsNamingAnotherDrawing(AcDbDatabase& db)
{
    // Works on the text of the dump: each line with the word foreign is reported behind the last
    // OBJECT line read, so a failure tells which object holds the id. An empty string means none
    // was found.
    std::istringstream dump(dumpDatabase(&db));
    std::string found;
    std::string object;
    for (std::string line; std::getline(dump, line);) {
        if (line.rfind("OBJECT ", 0) == 0)
            object = line;
        if (line.find("foreign") != std::string::npos)
            found += object + ": " + line + "\n";
    }
    return found;
}

// One way to clone. The result is handed over as an owning pointer, so the target drawing is freed
// at the end of its round.
struct CloneCase {
    const char* name;
    // Clones the source into a drawing of its own, which it answers.
    std::function<std::unique_ptr<AcDbDatabase>(AcDbDatabase&)> cloneInto;
};

TEST(CloneTranslationTest, EveryIdACloneBringsInNamesTheDrawingItLandsIn)
{
    const CloneCase cases[] = {
        {"insert as a block",
         [](AcDbDatabase& source) {
             auto target = std::make_unique<AcDbDatabase>();
             AcDbObjectId blockId;
             EXPECT_EQ(target->insert(blockId, L"Plan", &source), Acad::eOk);
             return target;
         }},
        {"insert into model space",
         [](AcDbDatabase& source) {
             auto target = std::make_unique<AcDbDatabase>();
             EXPECT_EQ(target->insert(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0)), &source), Acad::eOk);
             return target;
         }},
        {"wblock of the whole drawing",
         [](AcDbDatabase& source) {
             // The new drawing comes back through output and belongs to the caller, hence the
             // unique_ptr. If the call fails and leaves it null, the ASSERT_NE below ends the
             // test.
             AcDbDatabase* output = nullptr;
             AcDbIdMapping idMap;
             EXPECT_EQ(wblockDrawing(&source, output, idMap), Acad::eOk);
             return std::unique_ptr<AcDbDatabase>(output);
         }},
        {"wblock of the entities",
         [](AcDbDatabase& source) {
             // Only the entities of model space are listed here, so the paper space line and the
             // xrecord are not asked for.
             AcDbDatabase* output = nullptr;
             EXPECT_EQ(source.wblock(output, entitiesOfBlock(source.rootObjectId(AcDbDatabase::kModelSpace)),
                                     AcGePoint3d::kOrigin),
                       Acad::eOk);
             return std::unique_ptr<AcDbDatabase>(output);
         }},
    };
    for (const CloneCase& clone : cases) {
        SCOPED_TRACE(clone.name);
        // Each round fills a fresh source. It is declared before the target and so outlives it,
        // which keeps the source alive while the target's dump is read.
        AcDbDatabase source;
        fillWithEveryKind(source);
        const std::unique_ptr<AcDbDatabase> target = clone.cloneInto(source);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(objectsNamingAnotherDrawing(*target), "");
    }
}

} // namespace
