#include "DrawingDataLookup.h"
#include "KobarDictionary.h"
#include "QZTRKobarDrawing.h"
#include "QZTRKobarDwgData.h"
#include "QZTRKobarMatte.h"
#include "QZTRVisible.h"
#include "ServiceFixture.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"
#include "db/MemoryFiler.h"
#include "db/resbuf.h"

namespace {

// A new drawing as the working drawing, with the module's classes registered.
class DrawingObjectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerDataClasses();
        acdbHostApplicationServices()->setWorkingDatabase(&db);
    }
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    // Adds a new object of class T to "QZTR_KOBAR" under the key.
    template <class T> AcDbObjectId add(const wchar_t* key)
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(kobarDictionaryId(&db, true), AcDb::kForWrite);
        AcDbObjectPointer<T> object;
        object.create();
        AcDbObjectId id;
        EXPECT_EQ(dictionary->setAt(key, object.object(), id), Acad::eOk);
        return id;
    }
    AcDbObjectId newLayer(const wchar_t* name)
    {
        AcDbObjectPointer<AcDbLayerTable> table(db.layerTableId(), AcDb::kForWrite);
        AcDbObjectPointer<AcDbLayerTableRecord> layer;
        layer.create();
        layer->setName(name);
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, layer.object()), Acad::eOk);
        return id;
    }
    // A record of the base object's fields followed by what write() puts after them, read into the object.
    template <class T, typename Write> Acad::ErrorStatus readRecord(AcDbObjectId id, Write write)
    {
        MemoryFiler filer(AcDb::kFileFiler, &db);
        AcDbObjectPointer<T> object(id, AcDb::kForWrite);
        object->AcDbObject::dwgOutFields(&filer);
        write(filer);
        filer.rewind();
        return object->dwgInFields(&filer);
    }
    // Files the object out and back in through a copy of its record.
    template <class T> Acad::ErrorStatus roundTrip(AcDbObjectId id)
    {
        MemoryFiler filer(AcDb::kFileFiler, &db);
        AcDbObjectPointer<T> object(id, AcDb::kForWrite);
        object->dwgOutFields(&filer);
        filer.rewind();
        return object->dwgInFields(&filer);
    }

    AcDbDatabase db{true, true};
};

void writeVersionOneRecord(MemoryFiler& filer)
{
    filer.writeUInt16(1);
#define QZTR_TEST_SHORT(NAME, SUFFIX, INITIAL) filer.writeUInt16(INITIAL);
#define QZTR_TEST_REAL(NAME, SUFFIX, INITIAL) filer.writeDouble(INITIAL);
#define QZTR_TEST_TEXT(NAME, SUFFIX, INITIAL) filer.writeString(INITIAL);
    QZTR_KOBAR_DRAWING_SHORTS(QZTR_TEST_SHORT)
    QZTR_KOBAR_DRAWING_REALS(QZTR_TEST_REAL)
    QZTR_KOBAR_DRAWING_TEXTS(QZTR_TEST_TEXT)
#undef QZTR_TEST_SHORT
#undef QZTR_TEST_REAL
#undef QZTR_TEST_TEXT
    filer.writeSoftPointerId(AcDbObjectId::kNull);
    filer.writeSoftPointerId(AcDbObjectId::kNull);
}

} // namespace

TEST_F(DrawingObjectsTest, SettingsTablesKeepOneRowPerName)
{
    const AcDbObjectId id = add<QZTRKobarDwgData>(kDrawingDataKey);
    AcDbObjectPointer<QZTRKobarDwgData> data(id, AcDb::kForWrite);
    EXPECT_FALSE(data->addTableData(L"tbl_A", L"a", L"1", 0));
    data->addTableDef(L"tbl_A");
    data->addTableDef(L"tbl_B");
    EXPECT_TRUE(data->addTableData(L"tbl_A", L"a", L"1", 0));
    EXPECT_FALSE(data->addTableData(L"tbl_A", L"a", L"2", 0));
    EXPECT_TRUE(data->addTableData(L"tbl_A", L"b", L"x", 2));
    EXPECT_TRUE(data->addTableData(L"tbl_B", L"a", L"3", 1));
    data->removeData(L"a");
    EXPECT_EQ(data->getDataCount(L"tbl_A"), 1);
    EXPECT_EQ(data->getDataCount(L"tbl_B"), 0);
    CString name = L"stale", value = L"stale";
    int type = 9;
    data->getTableData(L"tbl_A", 5, name, value, type);
    EXPECT_EQ(name, CString(L""));
    EXPECT_EQ(type, 0);
    data->getTableData(L"tbl_A", 0, name, value, type);
    EXPECT_EQ(name, CString(L"b"));
    EXPECT_EQ(type, 2);
    data->setTableData(L"tbl_A", L"b", L"y");
    EXPECT_TRUE(data->getTableData(L"tbl_A", L"b", value, type));
    EXPECT_EQ(value, CString(L"y"));
    EXPECT_FALSE(data->getTableData(L"tbl_C", L"b", value, type));
}

TEST_F(DrawingObjectsTest, DrawingDataRecordsOfEveryVersion)
{
    const AcDbObjectId id = add<QZTRKobarDwgData>(kDrawingDataKey);
    const AcDbObjectId layer = newLayer(L"Gone");
    {
        AcDbObjectPointer<QZTRKobarDwgData> data(id, AcDb::kForWrite);
        data->addTableDef(L"tbl_Appl");
        data->addTableData(L"tbl_Appl", L"maxPaperHeight", L"1", 0);
        data->addTableData(L"tbl_Appl", L"kept", L"-3", -3);
        data->setLayerIdAt(layer, 15);
        data->setStyleIdAt(db.textstyle(), 4);
    }
    ASSERT_EQ(roundTrip<QZTRKobarDwgData>(id), Acad::eOk);
    {
        AcDbObjectPointer<QZTRKobarDwgData> data(id, AcDb::kForRead);
        // Paper limits always come from the application defaults.
        EXPECT_EQ(data->getDataCount(L"tbl_Appl"), 1);
        CString value;
        int type = 0;
        EXPECT_TRUE(data->getTableData(L"tbl_Appl", L"kept", value, type));
        EXPECT_EQ(type, -3);
        EXPECT_EQ(data->getLayerIdAt(15), layer);
        EXPECT_EQ(data->getStyleIdAt(4), db.textstyle());
    }
    {
        AcDbObjectPointer<AcDbLayerTableRecord> gone(layer, AcDb::kForWrite);
        gone->erase();
    }
    {
        AcDbObjectPointer<QZTRKobarDwgData> data(id, AcDb::kForRead);
        EXPECT_TRUE(data->getLayerIdAt(15).isNull());
    }

    // Version 1 has no reserved item after the version.
    EXPECT_EQ(readRecord<QZTRKobarDwgData>(id,
                                           [](MemoryFiler& filer) {
                                               filer.writeUInt16(1);
                                               filer.writeUInt32(1);
                                               filer.writeString(L"tbl_Old");
                                               filer.writeUInt32(1);
                                               filer.writeString(L"dwgCover");
                                               filer.writeString(L"35");
                                               filer.writeInt16(0);
                                               filer.writeUInt32(0);
                                               filer.writeUInt32(0);
                                           }),
              Acad::eOk);
    {
        AcDbObjectPointer<QZTRKobarDwgData> data(id, AcDb::kForRead);
        CString value;
        int type = 0;
        EXPECT_TRUE(data->getTableData(L"tbl_Old", L"dwgCover", value, type));
        EXPECT_EQ(value, CString(L"35"));
        EXPECT_EQ(data->getTableCount(), 1);
    }
    EXPECT_EQ(readRecord<QZTRKobarDwgData>(id, [](MemoryFiler& filer) { filer.writeUInt16(4); }), Acad::eMakeMeProxy);
}

TEST_F(DrawingObjectsTest, TheDrawingDataObjectMovesFromLayerZeroToItsDictionary)
{
    AcDbObjectId legacyId;
    {
        AcDbObjectPointer<AcDbLayerTableRecord> layerZero(db.layerZero(), AcDb::kForWrite);
        layerZero->createExtensionDictionary();
        AcDbObjectPointer<AcDbDictionary> extension(layerZero->extensionDictionary(), AcDb::kForWrite);
        AcDbObjectPointer<QZTRKobarDwgData> legacy;
        legacy.create();
        legacy->addTableDef(L"tbl_Old");
        extension->setAt(kDrawingDataKey, legacy.object(), legacyId);
    }
    AcDbObjectPointer<QZTRKobarDwgData> data;
    ASSERT_EQ(openDrawingData(&db, data), Acad::eOk);
    EXPECT_EQ(data->objectId(), legacyId);
    EXPECT_EQ(data->getTableName(0), CString(L"tbl_Old"));
    data.close();
    EXPECT_EQ(kobarEntryId(&db, kDrawingDataKey), legacyId);
    AcDbObjectPointer<AcDbLayerTableRecord> layerZero(db.layerZero(), AcDb::kForRead);
    AcDbObjectPointer<AcDbDictionary> extension(layerZero->extensionDictionary(), AcDb::kForRead);
    EXPECT_FALSE(extension->has(kDrawingDataKey));
}

TEST_F(DrawingObjectsTest, AnEntryOfAnotherClassIsKeptUntouched)
{
    // What a record of a newer version becomes: an object the module cannot read as its own.
    const AcDbObjectId stranger = add<AcDbXrecord>(kDrawingDataKey);
    AcDbObjectPointer<QZTRKobarDwgData> data;
    EXPECT_EQ(openDrawingData(&db, data), Acad::eNotThatKindOfClass);
    EXPECT_EQ(kobarEntryId(&db, kDrawingDataKey), stranger);
    EXPECT_FALSE(stranger.isErased());
}

TEST_F(DrawingObjectsTest, VisibilityStateRecordsEachIdOnceWithItsWholeColour)
{
    const AcDbObjectId id = add<QZTRVisible>(kVisibleKey);
    const AcDbObjectId layer = newLayer(L"Shown");
    const AcDbObjectId other = newLayer(L"Other");
    AcCmColor book;
    book.setRGB(161, 35, 18);
    book.setNames(L"RAL 3000", L"RAL CLASSIC");
    AcCmColor byBlock;
    byBlock.setByBlock();
    {
        AcDbObjectPointer<QZTRVisible> visible(id, AcDb::kForWrite);
        EXPECT_TRUE(visible->getEntityState(layer).color.isByLayer());
        EXPECT_FALSE(visible->getEntityState(layer).madeInvisible);
        EXPECT_TRUE(visible->getLayerColor(layer).isByLayer());
        visible->addHiddenEntity(layer);
        visible->addEntity(layer, book);
        visible->addEntity(other, byBlock);
        visible->addLayer(layer, book);
        visible->setPosHeraus(layer);
    }
    ASSERT_EQ(roundTrip<QZTRVisible>(id), Acad::eOk);
    {
        AcDbObjectPointer<QZTRVisible> visible(id, AcDb::kForRead);
        EXPECT_EQ(visible->getEntityCount(), 2);
        EXPECT_TRUE(visible->getEntityState(layer).madeInvisible);
        EXPECT_EQ(visible->getEntityState(other).color, byBlock);
        EXPECT_EQ(visible->getLayerColor(layer), book);
        EXPECT_EQ(visible->getPosHeraus(), layer);
        EXPECT_TRUE(visible->getPosEntities().isEmpty());
    }
    // Version 1 kept indexes, -1 for an entity made invisible.
    const AcDbObjectId position = newLayer(L"Position");
    EXPECT_EQ(readRecord<QZTRVisible>(id,
                                      [&](MemoryFiler& filer) {
                                          filer.writeUInt16(1);
                                          filer.writeSoftPointerId(position);
                                          filer.writeUInt32(2);
                                          filer.writeSoftPointerId(layer);
                                          filer.writeUInt32(0xFFFFFFFF);
                                          filer.writeSoftPointerId(other);
                                          filer.writeUInt32(0);
                                          filer.writeUInt32(1);
                                          filer.writeSoftPointerId(layer);
                                          filer.writeUInt32(7);
                                          filer.writeUInt32(0);
                                      }),
              Acad::eOk);
    {
        AcDbObjectPointer<QZTRVisible> visible(id, AcDb::kForRead);
        EXPECT_TRUE(visible->getEntityState(layer).madeInvisible);
        EXPECT_EQ(visible->getEntityState(other).color, byBlock);
        EXPECT_EQ(visible->getLayerColor(layer).colorIndex(), 7);
        EXPECT_EQ(visible->getPosHeraus(), position);
    }
    // An index no colour has is a damaged record.
    EXPECT_NE(readRecord<QZTRVisible>(id,
                                      [&](MemoryFiler& filer) {
                                          filer.writeUInt16(1);
                                          filer.writeSoftPointerId(position);
                                          filer.writeUInt32(1);
                                          filer.writeSoftPointerId(layer);
                                          filer.writeUInt32(300);
                                          filer.writeUInt32(0);
                                          filer.writeUInt32(0);
                                      }),
              Acad::eOk);
    EXPECT_EQ(readRecord<QZTRVisible>(id, [](MemoryFiler& filer) { filer.writeUInt16(3); }), Acad::eMakeMeProxy);
}

TEST_F(DrawingObjectsTest, OldDrawingSettingsOfVersionOneTakeTheirNamesFromTheProjectRecord)
{
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(kobarDictionaryId(&db, true), AcDb::kForWrite);
        AcDbObjectPointer<AcDbXrecord> project;
        project.create();
        resbuf* items = acutBuildList(1, L"Plan 7", 1, L"Brücke", 0);
        project->setFromRbChain(*items);
        acutRelRb(items);
        AcDbObjectId projectId;
        dictionary->setAt(L"QZTR_PROJECT", project.object(), projectId);
    }
    const AcDbObjectId id = add<QZTRKobarDrawing>(L"KOBARDRAWING");
    {
        AcDbObjectPointer<QZTRKobarDrawing> old(id, AcDb::kForWrite);
        old->setCurCover(35);
        old->setLastAbzug(80);
        old->setCurSteel(L"B500");
    }
    // A version 5 record keeps everything.
    ASSERT_EQ(roundTrip<QZTRKobarDrawing>(id), Acad::eOk);
    {
        AcDbObjectPointer<QZTRKobarDrawing> old(id, AcDb::kForRead);
        EXPECT_EQ(old->curCover(), 35);
        EXPECT_EQ(old->lastAbzug(), 80);
        ACHAR* steel = old->curSteel();
        EXPECT_EQ(CString(steel), CString(L"B500"));
        acutDelString(steel);
    }
    // A version 1 record: the common items as a new object has them, no tail.
    EXPECT_EQ(readRecord<QZTRKobarDrawing>(id, writeVersionOneRecord), Acad::eOk);
    AcDbObjectPointer<QZTRKobarDrawing> old(id, AcDb::kForRead);
    EXPECT_EQ(old->lastAbzug(), 50);
    EXPECT_EQ(old->curCover(), 30);
    ACHAR* drawing = old->drawingName();
    ACHAR* project = old->projectName();
    EXPECT_EQ(CString(drawing), CString(L"Plan 7"));
    EXPECT_EQ(CString(project), CString(L"Brücke"));
    acutDelString(drawing);
    acutDelString(project);
}

TEST_F(DrawingObjectsTest, LastMeshChoiceRecord)
{
    const AcDbObjectId id = add<QZTRKobarMatte>(L"KOBARMESH");
    {
        AcDbObjectPointer<QZTRKobarMatte> choice(id, AcDb::kForWrite);
        choice->setLastWidth(240);
        choice->setLastGroup(L"AQS");
    }
    ASSERT_EQ(roundTrip<QZTRKobarMatte>(id), Acad::eOk);
    AcDbObjectPointer<QZTRKobarMatte> choice(id, AcDb::kForWrite);
    EXPECT_EQ(choice->lastWidth(), 240);
    ACHAR* group = choice->lastGroup();
    EXPECT_EQ(CString(group), CString(L"AQS"));
    acutDelString(group);
    choice.close();
    EXPECT_EQ(readRecord<QZTRKobarMatte>(id, [](MemoryFiler& filer) { filer.writeUInt16(2); }), Acad::eMakeMeProxy);
}
