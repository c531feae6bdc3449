/*
 * Runs the SQLite wrapper on a real file in a test application folder: bound values, results that
 * collect over several queries, quoted names, missing files and read-only access. The fixture
 * fills a small table first and then opens the file, because opening does not create one. Some
 * tests read the file back through the folder, to see what was really stored.
 */
#include "SqliteDatabase.h"

#include "TestAppFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class SqliteDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.exec("databases/Appldata.db3", "CREATE TABLE t (name TEXT, value TEXT);"
                                              "INSERT INTO t VALUES ('a', '1'), ('b', NULL);");
        ASSERT_TRUE(db.openExisting(folder.windowsFile("databases/Appldata.db3")));
    }
    TestAppFolder folder;
    SqliteDatabase db;
};

} // namespace

TEST_F(SqliteDatabaseTest, BoundTextIsStoredAsGivenQuotesAndAll)
{
    // Pasted into the statement, this text would end the literal and drop the table. Bound as a
    // value it is stored as it stands, and the count of 3, two rows from the fixture and this one,
    // shows the table is still there.
    const CString hostile = L"x'); DROP TABLE t; --ä";
    EXPECT_EQ(db.execute(L"INSERT INTO t VALUES (?, ?)", {hostile, 7}), SQLITE_DONE);
    SqlTableResult result;
    ASSERT_TRUE(db.query(L"SELECT value FROM t WHERE name = ?", {hostile}, result));
    EXPECT_EQ(result.rows, 1);
    // The 7 was bound as a number and is read back as text, as cells are.
    EXPECT_EQ(result.cell(0, 0), CString(L"7"));
    EXPECT_EQ(folder.cell("databases/Appldata.db3", "SELECT count(*) FROM t"), "3");
}

TEST_F(SqliteDatabaseTest, QueriesAppendUntilCleared)
{
    SqlTableResult result;
    ASSERT_TRUE(db.query(L"SELECT * FROM t ORDER BY name", result));
    EXPECT_EQ(result.rows, 2);
    EXPECT_EQ(result.columns, 2);
    EXPECT_EQ(result.columnNames[0], CString(L"name"));
    EXPECT_EQ(result.cell(1, 1), CString(L"")); // NULL
    EXPECT_EQ(result.cell(2, 0), CString(L"")); // past the last row
    ASSERT_TRUE(db.query(L"SELECT name FROM t WHERE name = 'a'", result));
    // Two rows of two columns made 4 cells and this query adds 1, while the row count speaks of
    // the last query only. A result used again therefore has to be cleared before its cells are
    // read by row and column.
    EXPECT_EQ(result.cells.GetSize(), 5);
    EXPECT_EQ(result.rows, 1);
    // No rows: nothing appended, the counts say so, and the query still ran.
    EXPECT_TRUE(db.query(L"SELECT * FROM t WHERE name = 'none'", result));
    EXPECT_EQ(result.rows, 0);
    EXPECT_EQ(result.cells.GetSize(), 5);
    result.clear();
    EXPECT_EQ(result.cells.GetSize(), 0);
}

TEST_F(SqliteDatabaseTest, AMisspeltColumnIsAnErrorNotAStringLiteral)
{
    SqlTableResult result;
    // SQLite by default may take a double-quoted name that matches no column as a string, and the
    // query would then answer the word french for each row.
    EXPECT_FALSE(db.query(L"SELECT " + sqlIdentifier(L"french") + L" FROM t", result));
    EXPECT_TRUE(db.query(L"SELECT " + sqlIdentifier(L"value") + L" FROM " + sqlIdentifier(L"t"), result));
    // A quote inside a name is doubled, so it cannot end the name early.
    EXPECT_EQ(sqlIdentifier(L"a\"b"), CString(L"\"a\"\"b\""));
    EXPECT_NE(db.execute(L"UPDATE nothing SET x = 1"), SQLITE_DONE);
}

TEST(SqliteDatabase, AMissingFileIsNotCreated)
{
    TestAppFolder folder;
    SqliteDatabase db;
    // SQLite creates a missing file when opened with its default flags, so the wrapper's refusal
    // is checked on the disk too.
    EXPECT_FALSE(db.openExisting(folder.windowsFile("databases/Missing.db3")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("databases/Missing.db3")));
    // The path helper finds an existing file whatever the case of its spelling.
    EXPECT_TRUE(db.openExisting(folder.windowsRoot() + L"\\DATABASES\\appldata.DB3"));
}

TEST_F(SqliteDatabaseTest, AReadOnlyDatabaseReadsAndRefusesEveryChange)
{
    SqliteDatabase catalogue;
    ASSERT_TRUE(catalogue.openExisting(folder.windowsFile("databases/Appldata.db3"), SqliteDatabase::Access::ReadOnly));
    SqlTableResult result;
    ASSERT_TRUE(catalogue.query(L"SELECT value FROM t WHERE name = 'a'", result));
    EXPECT_EQ(result.cell(0, 0), CString(L"1"));
    // The database opens and reads normally; the refusal comes with the statement that writes.
    EXPECT_EQ(catalogue.execute(L"UPDATE t SET value = '2'"), SQLITE_READONLY);
    EXPECT_FALSE(catalogue.openExisting(folder.windowsFile("databases/Missing.db3"), SqliteDatabase::Access::ReadOnly));
    EXPECT_FALSE(std::filesystem::exists(folder.file("databases/Missing.db3")));
}
