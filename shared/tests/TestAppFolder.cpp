/*
 * Lays out a throwaway application folder from the files of the build and lets tests change and
 * query its databases through SQLite. The constructor copies a fixed list of files, and copyBuilt
 * brings in further files or whole folders from the same build. Both exec and cell open a
 * connection of their own and close it again before a result is judged or returned, so module code
 * under test does not meet a connection held by the folder. The destructor deletes the copy.
 */
#include "TestAppFolder.h"

#include "win/WindowsPath.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>

namespace {

// The application folder of the build the test program belongs to; test programs lie in the
// build's "tests" folder.
std::filesystem::path builtAppFolder()
{
    const char* build = std::getenv("KOBAR_BUILD_DIR");
    if (build != nullptr)
        return std::filesystem::path(build) / "app";
    // Without the variable the place of the running program decides: /b/tests/t gives /b after the
    // two parent steps, and so /b/app.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app";
}

// What the build lays into the application folder for the modules to read.
const char* const kShippedFiles[] = {"system/kobar.db3", "databases/Translation.db3", "databases/Appldata.db3",
                                     "databases/Steelprofiles.db3", "Template/QZTR_Coord.dwg",
                                     "Template/QZTR_Hpoint.dwg", "Dimstyle/Kobar_DimStyle.dwg",
                                     "Symbols/01_Türen/Tür_S_Doppelflügel.dwg",
                                     "Symbols/01_Türen/Tür_S_Flügel_links.dwg",
                                     "Symbols/01_Türen/Tür_S_Flügel_rechts.dwg",
                                     "Symbols/02_Aussparungen/Aussparung_S_eckig.dwg",
                                     "Symbols/02_Aussparungen/Kernbohrung_S_rund.dwg",
                                     "Symbols/03_Einbauteile/Ankerschiene_B1_300.dwg",
                                     "Symbols/03_Einbauteile/Hülsenrohr_B2_DN100.dwg",
                                     "Symbols/04_Hinweise/Hinweis_N_Nordpfeil.dwg"};

} // namespace

TestAppFolder::TestAppFolder(const std::string& rootName, const std::filesystem::path& parent)
{
    // mkdtemp replaces the six X in place, so it needs a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "kobar-app-XXXXXX").string();
    temp_ = ::mkdtemp(pattern.data());
    root_ = (parent.empty() ? temp_ : parent) / rootName;
    for (const char* shipped : kShippedFiles) {
        std::filesystem::create_directories((root_ / shipped).parent_path());
        // Throws when the build lacks the file or the target already exists, so a test never runs
        // on a partial copy.
        std::filesystem::copy_file(builtAppFolder() / shipped, root_ / shipped);
    }
}

TestAppFolder::~TestAppFolder()
{
    // With an error code remove_all does not throw out of the destructor. The root needs its own
    // call because it lies outside temp_ when a parent was given; otherwise the first call has
    // already removed it.
    std::error_code ignored;
    std::filesystem::remove_all(temp_, ignored);
    std::filesystem::remove_all(root_, ignored);
}

CString TestAppFolder::windowsRoot() const
{
    return CString(toWindowsPath(root_));
}

CString TestAppFolder::windowsFile(const std::string& relative) const
{
    return CString(toWindowsPath(file(relative)));
}

void TestAppFolder::exec(const std::string& relative, const std::string& sql) const
{
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a wrong file name fails here instead of producing an empty
    // database.
    ASSERT_EQ(sqlite3_open_v2(file(relative).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* error = nullptr;
    const int status = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The text is copied before sqlite3_free releases it, and the status is asserted after the
    // close, so failing SQL leaves no connection open.
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(status, SQLITE_OK) << sql << ": " << message;
}

std::string TestAppFolder::cell(const std::string& relative, const std::string& sql) const
{
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(file(relative).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // Reads the first row alone. SQL that does not compile, no row and a NULL cell all give
        // the same empty text.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr)
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return text;
}

void TestAppFolder::remove(const std::string& relative) const
{
    std::filesystem::remove(file(relative));
}

void TestAppFolder::copyBuilt(const std::string& relative) const
{
    std::filesystem::create_directories(file(relative).parent_path());
    // An existing target file makes the copy throw, as no overwrite option is set.
    std::filesystem::copy(builtAppFolder() / relative, file(relative), std::filesystem::copy_options::recursive);
}
