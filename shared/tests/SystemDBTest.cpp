/*
 * Tests the settings store, which opens a database, loads one table into memory and answers its
 * getters from the loaded rows. Setters write to the database and not to those rows, so a test
 * that wants to read a new value loads the table again. A name without a row reads as an empty
 * text or 0 and cannot be written, which is reported in a message box. The dialog driver's log is
 * shared, so tests that count boxes clear it first.
 */
#include "KOBAR_SystemDB.h"

#include "ShownMessageBoxes.h"
#include "TestAppFolder.h"

#include <gtest/gtest.h>

namespace {

class SystemDBTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The database has to be open before a table can be loaded; a fatal failure here keeps the
        // test body from running.
        ASSERT_TRUE(system.openDatabase(folder.windowsFile("system/kobar.db3")));
        ASSERT_TRUE(system.loadTable(L"tbl_System"));
    }
    TestAppFolder folder;
    KOBAR_SystemDB system;
};

} // namespace

TEST_F(SystemDBTest, ReadsTheShippedInstallationSettings)
{
    EXPECT_EQ(system.getIntValue(L"ApplLang"), 0);
    EXPECT_EQ(system.getStrValue(L"MainVersion"), CString(L"12"));
    EXPECT_FALSE(system.getStrValue(L"ApplType").IsEmpty());
    // Names are exact.
    EXPECT_EQ(system.getStrValue(L"appllang"), CString(L""));
    EXPECT_EQ(system.getIntValue(L"Missing"), 0);
}

TEST_F(SystemDBTest, AValueWithAQuoteIsWrittenAndReadBack)
{
    // The apostrophe would end a text literal in SQL, so reading the path back whole shows that it
    // did not break the statement.
    EXPECT_TRUE(system.setValue(L"CadPath", L"C:\\Program Files\\Bricsys's CAD"));
    // The loaded rows keep the old value until the table is loaded again.
    EXPECT_EQ(system.getStrValue(L"CadPath"), CString(L""));
    ASSERT_TRUE(system.loadTable(L"tbl_System"));
    EXPECT_EQ(system.getStrValue(L"CadPath"), CString(L"C:\\Program Files\\Bricsys's CAD"));
}

TEST_F(SystemDBTest, ANameWithoutRowIsRefusedAndChangesNothing)
{
    DialogDriver::instance().clear();
    EXPECT_FALSE(system.setValue(L"NoSuchSetting", L"1"));
    // Fatal, because the next line reads the first box.
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    // Position 0 means the text starts with these words; what follows them is left open.
    EXPECT_EQ(shownMessageBoxes()[0].text.find(L"Error write value: NoSuchSetting"), 0u);
    // Setting a value changes existing rows only and adds none.
    EXPECT_EQ(folder.cell("system/kobar.db3", "SELECT count(*) FROM tbl_System WHERE sysName = 'NoSuchSetting'"), "0");
}

TEST(SystemDB, NumbersAreWrittenAsTextWhenQuotedAndAsIntegersOtherwise)
{
    TestAppFolder folder;
    // The second column has no declared type, so SQLite keeps each value in the form it was
    // written. In a TEXT column -12 would be turned into text, and typeof could not tell the two
    // ways of writing apart.
    folder.exec("system/kobar.db3", "CREATE TABLE tbl_Any (n TEXT, v); INSERT INTO tbl_Any VALUES ('a', ''), ('b', '');");
    KOBAR_SystemDB system;
    ASSERT_TRUE(system.openDatabase(folder.windowsFile("system/kobar.db3")));
    ASSERT_TRUE(system.loadTable(L"tbl_Any"));
    EXPECT_TRUE(system.setIntValue(L"a", 1, true));
    EXPECT_TRUE(system.setIntValue(L"b", -12, false));
    EXPECT_EQ(folder.cell("system/kobar.db3", "SELECT typeof(v) || ' ' || v FROM tbl_Any WHERE n = 'a'"), "text 1");
    EXPECT_EQ(folder.cell("system/kobar.db3", "SELECT typeof(v) || ' ' || v FROM tbl_Any WHERE n = 'b'"),
              "integer -12");
    ASSERT_TRUE(system.loadTable(L"tbl_Any"));
    // Text and integer read back as the same kind of number.
    EXPECT_EQ(system.getIntValue(L"a"), 1);
    EXPECT_EQ(system.getIntValue(L"b"), -12);
    DialogDriver::instance().clear();
    EXPECT_FALSE(system.setIntValue(L"c", 1, true));
    EXPECT_EQ(shownMessageBoxes().size(), 1u);
}

TEST(SystemDB, TheLastOfTwoRowsOfOneNameWins)
{
    TestAppFolder folder;
    // Nothing in this table keeps a name from occurring twice. The rows hold 1 and then 2, and the
    // later one is answered.
    folder.exec("system/kobar.db3", "CREATE TABLE tbl_Twice (n TEXT, v TEXT); INSERT INTO tbl_Twice VALUES "
                                    "('ApplLang', '1'), ('ApplLang', '2');");
    KOBAR_SystemDB system;
    ASSERT_TRUE(system.openDatabase(folder.windowsFile("system/kobar.db3")));
    ASSERT_TRUE(system.loadTable(L"tbl_Twice"));
    EXPECT_EQ(system.getIntValue(L"ApplLang"), 2);
}

TEST(SystemDB, MissingFileOrTableFailsAndLeavesNothingBehind)
{
    TestAppFolder folder;
    // The application folder comes with this database, so it has to be removed to test a missing
    // one.
    folder.remove("system/kobar.db3");
    KOBAR_SystemDB system;
    DialogDriver::instance().clear();
    EXPECT_FALSE(system.openDatabase(folder.windowsFile("system/kobar.db3")));
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    EXPECT_EQ(shownMessageBoxes()[0].text, L"Error opening database: " + folder.windowsFile("system/kobar.db3").str());
    EXPECT_EQ(shownMessageBoxes()[0].caption, L"Kobar 2012");
    // The type also holds the choice of buttons; the mask leaves the icon alone.
    EXPECT_EQ(shownMessageBoxes()[0].type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_FALSE(std::filesystem::exists(folder.file("system/kobar.db3")));
    // Without an open database loading fails too, with a message of its own, and the getter below
    // finds no rows.
    EXPECT_FALSE(system.loadTable(L"tbl_System"));
    EXPECT_EQ(shownMessageBoxes().back().text, L"Error opening table: tbl_System");
    EXPECT_EQ(system.getStrValue(L"ApplLang"), CString(L""));
}
