#include "KOBAR_ApplData.h"
#include "TestAppFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kAppldata = "databases/Appldata.db3";

class SettingsStoreTest : public ::testing::Test {
protected:
    void open() { ASSERT_TRUE(data.open(folder.windowsFile(kAppldata))); }
    CString value(const wchar_t* key)
    {
        CString text;
        int type = 0;
        data.findValue(key, text, type);
        return text;
    }
    std::string stored(const std::string& table, const std::string& key)
    {
        return folder.cell(kAppldata, "SELECT dataValue FROM " + table + " WHERE dataName = '" + key + "'");
    }
    TestAppFolder folder;
    KOBAR_ApplData data;
};

} // namespace

TEST_F(SettingsStoreTest, ApplicationTablesAnswerBeforeDrawingTables)
{
    folder.exec(kAppldata, "INSERT INTO tbl_Dwg_Common VALUES ('maxGrid', '300', 0)");
    open();
    data.loadDrawingDefaults();
    EXPECT_EQ(value(L"maxGrid"), CString(L"500"));
    // A write goes to the drawing's copy; the lookup still answers the application's value.
    EXPECT_TRUE(data.setValue(L"maxGrid", L"250"));
    EXPECT_EQ(value(L"maxGrid"), CString(L"500"));
    EXPECT_EQ(data.drawingSet()
                  .table(L"tbl_Dwg_Common")
                  ->dataValues[data.drawingSet().table(L"tbl_Dwg_Common")->find(L"maxGrid")],
              CString(L"250"));
}

TEST_F(SettingsStoreTest, AKeyNoLoadedTableHoldsComesFromEveryDrawingTableOfTheDatabase)
{
    folder.exec(kAppldata, "INSERT INTO tbl_Dwg_Common VALUES ('twinKey', '1', 0);"
                           "INSERT INTO tbl_Dwg_Scaling VALUES ('twinKey', '2', 0);");
    open();
    // Unknown to the loaded tables: a write is ignored until a read has loaded its default rows.
    EXPECT_FALSE(data.setValue(L"twinKey", L"7"));
    CString text;
    int type = -1;
    EXPECT_TRUE(data.findValue(L"twinKey", text, type));
    EXPECT_EQ(text, CString(L"2"));
    EXPECT_EQ(type, 0);
    ASSERT_NE(data.drawingSet().table(L"tbl_Dwg_Common"), nullptr);
    ASSERT_NE(data.drawingSet().table(L"tbl_Dwg_Scaling"), nullptr);
    EXPECT_TRUE(data.setValue(L"twinKey", L"7"));
    EXPECT_EQ(value(L"twinKey"), CString(L"7"));
    // A key held nowhere is looked for again next time and changes nothing.
    EXPECT_FALSE(data.findValue(L"nowhere", text, type));
    EXPECT_EQ(text, CString(L""));
    EXPECT_EQ(data.drawingSet().tableCount(), 2);
}

TEST_F(SettingsStoreTest, DefaultWritersStoreTextsAsGivenAndNeverAHandle)
{
    open();
    data.loadDrawingDefaults();
    data.setValue(L"drawingScale", L"25");
    data.setValue(L"drawSpaceId", L"2A");
    EXPECT_TRUE(data.saveScalingData());
    EXPECT_EQ(stored("tbl_Dwg_Scaling", "drawingScale"), "25");
    EXPECT_EQ(stored("tbl_Dwg_Scaling", "drawSpaceId"), "0");

    data.setValue(L"dwgConcrete", L"C25/30' OR '1'='1");
    data.setValue(L"minDiameter", L"0.80");
    EXPECT_TRUE(data.saveCommonData());
    EXPECT_EQ(stored("tbl_Dwg_Common", "dwgConcrete"), "C25/30' OR '1'='1");
    EXPECT_EQ(stored("tbl_Dwg_Common", "minDiameter"), "0.80");
    EXPECT_EQ(stored("tbl_Dwg_Common", "dwgSteel"), "B550B");

    data.setValue(L"maxGrid", L"450");
    EXPECT_TRUE(data.saveAppData());
    EXPECT_EQ(stored("tbl_Appl_Setting", "maxGrid"), "450");
    // A table that is not loaded is not written.
    data.clearDrawingSet();
    EXPECT_FALSE(data.saveCommonData());
}

TEST_F(SettingsStoreTest, GeometryTablesStaySelectedUntilAnotherIsChosen)
{
    folder.exec(kAppldata, "INSERT INTO tbl_Geom_Mark VALUES ('halfSize', '12.5', 1)");
    open();
    EXPECT_EQ(data.getDblGeom(L"radiusCircle"), 0.0); // nothing selected yet
    EXPECT_TRUE(data.getTblGeom(L"Mark"));
    EXPECT_DOUBLE_EQ(data.getDblGeom(L"radiusCircle"), 0.75);
    EXPECT_EQ(data.getIntGeom(L"fillArrow"), 1);
    EXPECT_EQ(data.getDblGeom(L"fillArrow"), 0.0); // an integer row is no real
    EXPECT_EQ(data.getIntGeom(L"halfSize"), 12);
    EXPECT_TRUE(data.getTblGeom(L"BezHeraus"));
    EXPECT_DOUBLE_EQ(data.getDblGeom(L"radiusCircle"), 4.0);
    EXPECT_FALSE(data.getTblGeom(L"Nothing"));
    EXPECT_TRUE(data.getTblGeom(L"Nothing"));
    EXPECT_EQ(data.getDblGeom(L"radiusCircle"), 0.0);
    EXPECT_EQ(data.getIntGeom(L"radiusCircle"), 0);
}

TEST_F(SettingsStoreTest, AMissingDatabaseIsNotCreatedAndReadsEmpty)
{
    folder.remove(kAppldata);
    EXPECT_FALSE(data.open(folder.windowsFile(kAppldata)));
    EXPECT_FALSE(std::filesystem::exists(folder.file(kAppldata)));
    CString text;
    int type = 0;
    EXPECT_FALSE(data.findValue(L"drawingScale", text, type));
    EXPECT_FALSE(data.getTblGeom(L"Mark"));
    EXPECT_FALSE(data.saveAppData());
}

TEST_F(SettingsStoreTest, TheKeptResultOfAFreeQuery)
{
    open();
    EXPECT_TRUE(data.runQuery(L"SELECT name, width FROM tbl_Appl_Papersizes ORDER BY Id"));
    EXPECT_EQ(data.keptResult().rows, 5);
    EXPECT_EQ(data.keptResult().cell(0, 0), CString(L"Kobar_A4"));
    EXPECT_EQ(data.keptResult().cell(5, 0), CString(L""));
    EXPECT_EQ(data.keptResult().cell(0, 2), CString(L""));
    EXPECT_EQ(data.keptResult().cell(-1, 0), CString(L""));
    data.clearQuery();
    EXPECT_FALSE(data.runQuery(L"SELECT * FROM tbl_Appl_Papersizes WHERE Id = 99"));
    EXPECT_EQ(data.executeSql(L"UPDATE tbl_Appl_Remarks SET remark = 'x' WHERE Id = 1"), 101);
    EXPECT_NE(data.executeSql(L"UPDATE nowhere SET x = 1"), 101);
}
