#include "DatabaseBuilder.h"

#include "SqlScript.h"

#include <sqlite3.h>

#include <memory>
#include <system_error>

namespace {

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

// Fixed before the first table exists, so that the same SQL always gives the same bytes whatever
// the library's compiled-in default is.
constexpr const char* kLayoutPragmas = "PRAGMA page_size = 4096;"
                                       "PRAGMA encoding = 'UTF-8';"
                                       "PRAGMA foreign_keys = ON;";

} // namespace

DatabaseBuilder::DatabaseBuilder(std::filesystem::path output) : m_output(std::move(output)) {}

bool DatabaseBuilder::build(const std::vector<std::filesystem::path>& scripts)
{
    discardOutputs();
    if (!buildInto(temporaryPath(), scripts)) {
        discardOutputs();
        return false;
    }
    std::error_code failure;
    std::filesystem::rename(temporaryPath(), m_output, failure);
    if (failure) {
        m_error = m_output.string() + ": cannot move the new database into place: " + failure.message();
        discardOutputs();
        return false;
    }
    return true;
}

std::filesystem::path DatabaseBuilder::temporaryPath() const
{
    std::filesystem::path file = m_output;
    file += ".tmp";
    return file;
}

bool DatabaseBuilder::buildInto(const std::filesystem::path& file,
                                const std::vector<std::filesystem::path>& scripts)
{
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    if (opened != SQLITE_OK) {
        m_error = file.string() + ": " + (db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(opened));
        return false;
    }
    if (sqlite3_exec(db.get(), kLayoutPragmas, nullptr, nullptr, nullptr) != SQLITE_OK) {
        m_error = file.string() + ": " + sqlite3_errmsg(db.get());
        return false;
    }
    for (const std::filesystem::path& script : scripts) {
        SqlScript sql(script);
        if (!sql.applyTo(db.get())) {
            m_error = sql.error();
            return false;
        }
    }
    // Packs the pages in table order, so the file depends only on the final content.
    if (sqlite3_exec(db.get(), "VACUUM", nullptr, nullptr, nullptr) != SQLITE_OK) {
        m_error = file.string() + ": " + sqlite3_errmsg(db.get());
        return false;
    }
    if (sqlite3_close(db.release()) != SQLITE_OK) {
        m_error = file.string() + ": cannot close the database";
        return false;
    }
    return true;
}

void DatabaseBuilder::discardOutputs()
{
    std::error_code ignored;
    std::filesystem::remove(temporaryPath(), ignored);
    std::filesystem::path journal = temporaryPath();
    journal += "-journal";
    std::filesystem::remove(journal, ignored);
    std::filesystem::remove(m_output, ignored);
}
