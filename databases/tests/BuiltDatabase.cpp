#include "BuiltDatabase.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

std::filesystem::path applicationFolder()
{
    const char* build = std::getenv("KOBAR_BUILD_DIR");
    return std::filesystem::path(build ? build : ".") / "app";
}

} // namespace

BuiltDatabase::BuiltDatabase(const std::string& relativePath)
{
    const std::filesystem::path file = applicationFolder() / relativePath;
    if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        m_error = file.string() + ": " + (m_db ? sqlite3_errmsg(m_db) : "cannot open");
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    // Tests that start the data module read and write the same files meanwhile.
    sqlite3_busy_timeout(m_db, 5000);
}

BuiltDatabase::~BuiltDatabase()
{
    sqlite3_close(m_db);
}

std::vector<BuiltDatabase::Row> BuiltDatabase::rows(const std::string& sql,
                                                    const std::vector<std::string>& parameters) const
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> statement(raw);
    for (std::size_t i = 0; i < parameters.size(); ++i)
        sqlite3_bind_text(raw, static_cast<int>(i + 1), parameters[i].c_str(), -1, SQLITE_TRANSIENT);
    std::vector<Row> result;
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(raw)) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(raw); ++c) {
            const unsigned char* text = sqlite3_column_text(raw, c);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        result.push_back(std::move(row));
    }
    if (stepped != SQLITE_DONE)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
    return result;
}

std::vector<std::string> BuiltDatabase::column(const std::string& sql,
                                               const std::vector<std::string>& parameters) const
{
    std::vector<std::string> values;
    for (Row& row : rows(sql, parameters))
        values.push_back(row.empty() ? std::string() : std::move(row.front()));
    return values;
}

std::vector<std::string> BuiltDatabase::columnNames(const std::string& table) const
{
    return column("SELECT name FROM pragma_table_info(?1) ORDER BY cid", {table});
}

bool BuiltDatabase::hasTable(const std::string& table) const
{
    return !column("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ?1", {table}).empty();
}
