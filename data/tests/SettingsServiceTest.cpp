#include "DrawingDataLookup.h"
#include "KobarDictionary.h"
#include "ServiceFixture.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"
#include "db/DatabaseCore.h"

#include <functional>

namespace {

class SettingsServiceTest : public ServiceFixture {
protected:
    // The value the drawing's own settings object holds for the key ("" when it holds none).
    CString storedInDrawing(const wchar_t* key)
    {
        AcDbObjectPointer<QZTRKobarDwgData> data(kobarEntryId(db.get(), kDrawingDataKey), AcDb::kForRead);
        if (data.openStatus() != Acad::eOk)
            return L"<no object>";
        for (int table = 0; table < data->getTableCount(); ++table) {
            CString value;
            int type = 0;
            if (data->getTableData(data->getTableName(table), key, value, type))
                return value;
        }
        return CString();
    }
    std::string databaseDefault(const std::string& table, const std::string& key)
    {
        return folder.cell("databases/Appldata.db3",
                           "SELECT dataValue FROM " + table + " WHERE dataName = '" + key + "'");
    }
};

} // namespace

TEST_F(SettingsServiceTest, AChangedSettingLivesInTheDrawingAndTheDefaultStays)
{
    EXPECT_EQ(service->getDrawingScale(), 50);
    service->setData(L"drawingScale", 25);
    service->setData(L"dwgConcrete", CString(L"C30/37"));
    service->saveDwgData();
    EXPECT_EQ(storedInDrawing(L"drawingScale"), CString(L"25"));
    service->clearDwgData();
    EXPECT_EQ(service->getDrawingScale(), 25);
    saveAndReopen();
    EXPECT_EQ(service->getDrawingScale(), 25);
    EXPECT_EQ(service->getStrData(L"dwgConcrete"), CString(L"C30/37"));
    EXPECT_EQ(databaseDefault("tbl_Dwg_Scaling", "drawingScale"), "50");
    // Another drawing has its own settings.
    newDrawing();
    EXPECT_EQ(service->getDrawingScale(), 50);
}

// A setting remembered in a command files its row for undo, not the drawing's settings; U gives
// the drawing its value back, REDO the new one, and a save that changes nothing files nothing.
TEST_F(SettingsServiceTest, ARememberedSettingFilesItsRowAloneAndUndoGivesItBack)
{
    service->saveDwgData();
    const UndoHistory& undo = db->core().undo();
    const auto filedBy = [&](const std::function<void()>& change) {
        const size_t before = undo.filedBytes();
        db->beginUndoGroup();
        change();
        db->endUndoGroup();
        return undo.filedBytes() - before;
    };
    EXPECT_EQ(filedBy([&] { service->saveDwgData(); }), 0u);
    EXPECT_LT(filedBy([&] {
                  service->setData(L"drawingScale", 25);
                  service->saveDwgData();
              }),
              200u);
    EXPECT_EQ(storedInDrawing(L"drawingScale"), CString(L"25"));
    ASSERT_EQ(db->undoLastGroup(), Acad::eOk);
    EXPECT_EQ(storedInDrawing(L"drawingScale"), CString(L"50"));
    // REDO sets the row again, and U takes it back again.
    ASSERT_EQ(db->redoLastGroup(), Acad::eOk);
    EXPECT_EQ(storedInDrawing(L"drawingScale"), CString(L"25"));
    ASSERT_EQ(db->undoLastGroup(), Acad::eOk);
    EXPECT_EQ(storedInDrawing(L"drawingScale"), CString(L"50"));
}

TEST_F(SettingsServiceTest, TheLanguageSaveMakesTheLanguagesAloneTheDefaultsOfNewDrawings)
{
    service->setData(L"textLanguage", 1);
    service->setData(L"tableLanguage", 1);
    service->setData(L"dwgDiameter", 16);
    EXPECT_TRUE(service->saveLanguageData());
    newDrawing();
    EXPECT_EQ(service->getIntData(L"textLanguage"), 1);
    EXPECT_EQ(service->getIntData(L"tableLanguage"), 1);
    EXPECT_EQ(service->getIntData(L"dwgDiameter"), 12);
}

TEST_F(SettingsServiceTest, ADrawingGetsItsSettingsObjectAtTheFirstReadAndNewKeysLater)
{
    newDrawing();
    EXPECT_TRUE(kobarEntryId(db.get(), kDrawingDataKey).isNull());
    EXPECT_EQ(service->getIntData(L"dwgDiameter"), 12);
    EXPECT_EQ(storedInDrawing(L"dwgDiameter"), CString(L"12"));
    service->setData(L"dwgDiameter", 16);
    service->saveDwgData();

    folder.exec("databases/Appldata.db3", "INSERT INTO tbl_Dwg_Common VALUES ('newKey', '7', 0)");
    service->clearDwgData();
    EXPECT_EQ(service->getIntData(L"newKey"), 7);
    EXPECT_EQ(service->getIntData(L"dwgDiameter"), 16);
    // The drawing's object was brought up to the database's rows.
    EXPECT_EQ(storedInDrawing(L"newKey"), CString(L"7"));
}

TEST_F(SettingsServiceTest, ValuesAreReadAsTheTypeTheCallerAsksFor)
{
    folder.exec("databases/Appldata.db3",
                "INSERT INTO tbl_Dwg_Common VALUES ('realKey', '12.7', 1), ('piKey', '3.14159', 1);");
    service->clearDwgData();
    EXPECT_EQ(service->getIntData(L"realKey"), 12);
    EXPECT_DOUBLE_EQ(service->getDblData(L"dwgDiameter"), 12.0);
    EXPECT_EQ(service->getDblData(L"drawingNorm"), 0.0);
    EXPECT_EQ(service->getIntData(L"drawingNorm"), 0);
    EXPECT_EQ(service->getStrData(L"piKey", 2), CString(L"3.14"));
    db->setLuprec(3);
    EXPECT_EQ(service->getStrData(L"piKey", -1), CString(L"3.142"));
    EXPECT_EQ(service->getStrData(L"drawSpaceId"), CString(L""));
    EXPECT_EQ(service->getStrData(L"noSuchKey"), CString(L""));
    EXPECT_TRUE(service->getObjData(L"drawingNorm").isNull());

    service->setData(L"drawSpaceId", db->layerZero());
    EXPECT_EQ(service->getObjData(L"drawSpaceId"), db->layerZero());
    service->setData(L"drawSpaceId", CString(L"FFFF"));
    EXPECT_TRUE(service->getObjData(L"drawSpaceId").isNull());

    AcCmColor color;
    color.setRGB(10, 20, 30);
    service->setData(L"posmanRGBColor", color);
    EXPECT_EQ(service->getRgbData(L"posmanRGBColor").green(), 20);
    service->setData(L"minDiameter", 0.756, 2);
    EXPECT_EQ(service->getStrData(L"minDiameter", 3), CString(L"0.760"));
}

TEST_F(SettingsServiceTest, AWriteAfterTheCacheWasDroppedReachesTheDrawing)
{
    service->setData(L"dwgCover", 45);
    service->saveDwgData();
    service->clearDwgData();
    // Nothing read since: the write must not be lost, nor the drawing's other values.
    service->setData(L"dwgGrid", 200);
    service->saveDwgData();
    service->clearDwgData();
    EXPECT_EQ(service->getIntData(L"dwgGrid"), 200);
    EXPECT_EQ(service->getIntData(L"dwgCover"), 45);
}

TEST_F(SettingsServiceTest, ASettingsObjectOfANewerVersionIsNeverOverwritten)
{
    AcDbObjectId stranger;
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(kobarDictionaryId(db.get(), true), AcDb::kForWrite);
        AcDbObjectPointer<AcDbXrecord> record;
        record.create();
        dictionary->setAt(kDrawingDataKey, record.object(), stranger);
    }
    service->clearDwgData();
    EXPECT_EQ(service->getDrawingScale(), 50);
    service->setData(L"drawingScale", 20);
    service->saveDwgData();
    EXPECT_EQ(kobarEntryId(db.get(), kDrawingDataKey), stranger);
    AcDbObjectPointer<AcDbXrecord> record(stranger, AcDb::kForRead);
    EXPECT_EQ(record.openStatus(), Acad::eOk);
}

TEST_F(SettingsServiceTest, TranslationsFollowTheDrawingsTextLanguage)
{
    folder.exec("databases/Translation.db3", "INSERT OR REPLACE INTO tbl_WorkTranslation VALUES ('Stück', 'Stück', 'pcs')");
    EXPECT_EQ(service->getTranslation(L"Stück", true), CString(L"Stück"));
    service->setData(L"textLanguage", 1);
    EXPECT_EQ(service->getTranslation(L"Stück", true), CString(L"pcs"));
    service->setData(L"textLanguage", 5);
    EXPECT_EQ(service->getTranslation(L"Stück", true), CString(L"?"));
    service->setData(L"tableLanguage", 1);
    EXPECT_EQ(service->getTableLangLayerName(L"KOBAR_Positionen"), CString(L"KOBAR_BarShapes"));
    service->setData(L"tableLanguage", -2);
    EXPECT_EQ(service->getTableLangLtypeName(L"CENTER"), CString(L"CENTER"));
    EXPECT_EQ(service->getCmdExeTranslation(L"POSMAIN"), CString(L"POSITION "));
    EXPECT_EQ(service->getCmdExeTranslation(L"KOBARRECOVER"), CString(L"KOBARRECOVER "));
}

TEST_F(SettingsServiceTest, TheBendingTableFollowsTheCurrentDrawingsNorm)
{
    folder.exec("databases/Appldata.db3", "INSERT INTO tbl_Appl_General_NORM VALUES (9, 'TEST', 12, 'test');"
                                          "INSERT INTO tbl_Appl_Bend_Diameter VALUES (90, 'TEST', 180, '99', '9');"
                                          "INSERT INTO tbl_Appl_HookLength VALUES (90, 'TEST', 90, 0);");
    EXPECT_EQ(service->getBoltMulti(16, 90), 4);
    EXPECT_DOUBLE_EQ(service->getBendingRadius(10, 3.14159265358979 / 2), 30.0);
    service->setData(L"drawingNorm", CString(L"TEST"));
    EXPECT_EQ(service->getBoltMulti(16, 90), 9);
    // Another drawing, another norm: the table follows the drawing that is current.
    newDrawing();
    EXPECT_EQ(service->getBoltMulti(16, 90), 4);
    service->setDrawingNorm(L"TEST");
    EXPECT_EQ(service->getBoltMulti(16, 90), 9);
    EXPECT_EQ(service->getIntData(L"hookMulti"), 12);
    EXPECT_EQ(service->getStrData(L"meshNorm"), CString(L"TEST"));
    service->setDrawingNorm(L"NOSUCH");
    EXPECT_EQ(service->getIntData(L"hookMulti"), 0);
}

TEST_F(SettingsServiceTest, HookAndAnchorageLengthsOfTheDrawingsNormAndMaterials)
{
    double offset = 0.0, leg = 0.0;
    // ÖNORM: 10 d straight after a 90° bend about 4 d.
    EXPECT_EQ(service->getHookLength(16, 1, 0, 0, offset, leg), 180);
    EXPECT_NEAR(leg, 213.168, 1e-3);
    EXPECT_EQ(service->getHookLength(12, 1, 1, 0, offset, leg), 120);
    // C25/30 (fctk,0.05 1.8) and B550B (fyd 478): fbd 2.7, 478 · 4 / 2.7 = 708 mm.
    EXPECT_EQ(service->getAnchorageLength(L"C25/30", L"B550B", 16, 1.0, 1.0), 710);
    // The grades named count, not the drawing's.
    service->setData(L"dwgConcrete", CString(L"C12/15"));
    EXPECT_EQ(service->getAnchorageLength(L"C25/30", L"B550B", 16, 1.0, 1.0), 710);
    // An unknown class takes the first of the table, C12/15 (1.1): fbd 1.65.
    EXPECT_EQ(service->getAnchorageLength(L"unknown", L"B550B", 16, 1.0, 1.0), 1160);
}

TEST_F(SettingsServiceTest, ModulesRunStatementsOnTheApplicationDatabaseWithBoundValues)
{
    // A value is only ever a value: the quote is stored as typed, the statement around it stays.
    EXPECT_EQ(service->executeSqlString(L"UPDATE tbl_Dwg_Paper SET dataValue = ? WHERE dataName = ?",
                                        {L"5' OR dataName <> '", L"leftBorder"}),
              101);
    EXPECT_EQ(databaseDefault("tbl_Dwg_Paper", "leftBorder"), "5' OR dataName <> '");
    EXPECT_EQ(databaseDefault("tbl_Dwg_Paper", "rightBorder"), "5");
    EXPECT_NE(service->executeSqlString(L"UPDATE tbl_Dwg_Missing SET dataValue = ?", {L"1"}), 101);
}
