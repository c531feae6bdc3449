/*
 * Runs the dbbuild program as a child process through the shell and judges it by its exit code,
 * its printed text and the files it leaves behind. Each test writes its scripts into a directory
 * of its own, hands them to run(), and then looks at the result through SQLite or as raw bytes.
 * DBBUILD_PROGRAM has to be a string literal supplied by the build, holding the path of the
 * program under test.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// exitCode stays -1 when the pipe cannot be opened or the shell does not exit normally, so it
// never passes for success.
struct RunResult {
    int exitCode = -1;
    std::string output;
};

class DbBuildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // per process, so that runs from several build folders at once keep apart
        m_dir = fs::temp_directory_path() / ("dbbuild_tests_" + std::to_string(getpid())) / info->name();
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    // Removes the whole per-process directory, one level above m_dir; this works because
    // GoogleTest runs the tests of one process one after another.
    void TearDown() override { fs::remove_all(m_dir.parent_path()); }

    fs::path write(const std::string& name, const std::string& text) const
    {
        const fs::path file = m_dir / name;
        // Binary mode keeps the bytes as given, and the temporary stream is closed at the end of
        // the statement, so the script is complete on disk before dbbuild reads it.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    static RunResult run(const fs::path& output, const std::vector<fs::path>& scripts)
    {
        std::string command = std::string("'") + DBBUILD_PROGRAM + "' '" + output.string() + "'";
        for (const fs::path& script : scripts)
            command += " '" + script.string() + "'";
        // popen captures standard output only, while dbbuild reports errors on standard error.
        command += " 2>&1";
        RunResult result;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return result;
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
            result.output += buffer.data();
        const int status = pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    static std::string bytesOf(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Every row of one single-column query, as text.
    static std::vector<std::string> column(const fs::path& database, const char* sql)
    {
        std::vector<std::string> values;
        sqlite3* db = nullptr;
        // A database that cannot be opened or queried gives an empty list, which fails the
        // caller's comparison.
        if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
                while (sqlite3_step(statement) == SQLITE_ROW)
                    values.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            }
            // The statement must go before the connection, because sqlite3_close refuses to close
            // while one is still open.
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return values;
    }

    fs::path m_dir;
};

const std::string kSchema = "CREATE TABLE tbl_Test (name TEXT PRIMARY KEY, value TEXT);\n";

TEST_F(DbBuildTest, ScriptsAreAppliedInTheGivenOrderIntoOneReadableDatabase)
{
    const fs::path schema = write("01-schema.sql", "-- the table\n" + kSchema);
    const fs::path rows = write("02-rows.sql", "INSERT INTO tbl_Test VALUES ('Bügel', 'Ø 10');\n"
                                               "INSERT INTO tbl_Test VALUES ('Haken', '135°');\n");
    const fs::path output = m_dir / "Test.db3";

    // The order matters: the rows can only be inserted once the first script has created the
    // table.
    const RunResult result = run(output, {schema, rows});

    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(column(output, "SELECT name || '=' || value FROM tbl_Test ORDER BY name"),
              (std::vector<std::string>{"Bügel=Ø 10", "Haken=135°"}));
    EXPECT_FALSE(fs::exists(m_dir / "Test.db3.tmp"));
}

TEST_F(DbBuildTest, SameScriptsGiveTheSameBytes)
{
    const fs::path schema = write("01-schema.sql", kSchema);
    const fs::path rows = write("02-rows.sql", "INSERT INTO tbl_Test VALUES ('a', 'b');\n");

    ASSERT_EQ(run(m_dir / "first.db3", {schema, rows}).exitCode, 0);
    ASSERT_EQ(run(m_dir / "second.db3", {schema, rows}).exitCode, 0);

    const std::string first = bytesOf(m_dir / "first.db3");
    // bytesOf() gives an empty string for an unreadable file, so two missing databases would
    // otherwise compare equal.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, bytesOf(m_dir / "second.db3"));
}

struct BadScript {
    const char* label;
    std::string text;
    const char* where;   // file name and line the message must name
    const char* message; // what SQLite or dbbuild says
};

TEST_F(DbBuildTest, AFailingScriptIsNamedAndLeavesNoDatabase)
{
    const std::vector<BadScript> cases = {
        {"syntax", "INSERT INTO tbl_Test VALUES ('a', 'b');\n\nINSERTT INTO tbl_Test VALUES ('c', 'd');\n",
         "02-rows.sql:3:", "syntax error"},
        {"constraint",
         "INSERT INTO tbl_Test VALUES ('a', 'b');\n-- twice\nINSERT INTO tbl_Test VALUES ('a', 'c');\n",
         "02-rows.sql:3:", "UNIQUE constraint failed"},
        {"unknown table", "\nINSERT INTO tbl_Missing VALUES (1);\n", "02-rows.sql:2:", "no such table"},
        {"own transaction", "INSERT INTO tbl_Test VALUES ('a', 'b');\nCOMMIT;\n",
         "02-rows.sql:2:", "transaction"},
        {"latin-1",
         "INSERT INTO tbl_Test VALUES ('a', 'b');\nINSERT INTO tbl_Test VALUES ('B\xFCgel', 'c');\n",
         "02-rows.sql:2:", "not valid UTF-8"},
    };
    const fs::path schema = write("01-schema.sql", kSchema);
    const fs::path output = m_dir / "Test.db3";
    for (const BadScript& bad : cases) {
        SCOPED_TRACE(bad.label);
        // Put back for every case, so that the check below also proves that a failed build removes
        // an earlier database.
        std::ofstream(output) << "an older build";
        const fs::path rows = write("02-rows.sql", bad.text);

        const RunResult result = run(output, {schema, rows});

        EXPECT_NE(result.exitCode, 0);
        EXPECT_NE(result.output.find(bad.where), std::string::npos) << result.output;
        EXPECT_NE(result.output.find(bad.message), std::string::npos) << result.output;
        EXPECT_FALSE(fs::exists(output));
        EXPECT_FALSE(fs::exists(m_dir / "Test.db3.tmp"));
    }
}

TEST_F(DbBuildTest, AMissingScriptIsNamed)
{
    // Only the name is checked, since a file that cannot be opened has no line to report.
    const RunResult result = run(m_dir / "Test.db3", {m_dir / "absent.sql"});

    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.output.find("absent.sql"), std::string::npos) << result.output;
    EXPECT_FALSE(fs::exists(m_dir / "Test.db3"));
}

} // namespace
