#include "SqliteDatabase.h"

#include "win/Utf8.h"
#include "win/WindowsPath.h"

#include <sqlite3.h>

#include <memory>
#include <new>
#include <string>

namespace {

constexpr int kBusyTimeoutMs = 5000;

// sqlite short of memory is a shortage, never a file that would not open, a failed statement or a
// missing value.
int checked(int status)
{
    if (status == SQLITE_NOMEM)
        throw std::bad_alloc();
    return status;
}

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Prepares and binds; a null statement and the error code when that fails.
Statement prepare(sqlite3* db, const CString& sql, SqlValues values, int& status)
{
    sqlite3_stmt* raw = nullptr;
    const std::string text = toUtf8(sql.str());
    status = sqlite3_prepare_v2(db, text.c_str(), static_cast<int>(text.size()), &raw, nullptr);
    Statement statement(raw);
    checked(status);
    if (status != SQLITE_OK || statement == nullptr) {
        if (status == SQLITE_OK)
            status = SQLITE_MISUSE; // empty statement text
        return nullptr;
    }
    int index = 1;
    for (const SqlValue& value : values) {
        if (const auto* text = std::get_if<CString>(&value.value())) {
            const std::string bytes = toUtf8(text->str());
            status = sqlite3_bind_text(statement.get(), index, bytes.c_str(), static_cast<int>(bytes.size()),
                                       SQLITE_TRANSIENT);
        } else {
            status = sqlite3_bind_int64(statement.get(), index, std::get<long long>(value.value()));
        }
        if (checked(status) != SQLITE_OK)
            return nullptr;
        ++index;
    }
    return statement;
}

CString columnText(sqlite3_stmt* statement, int column)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (bytes == nullptr) {
        checked(sqlite3_errcode(sqlite3_db_handle(statement)));
        return CString();
    }
    return CString(fromUtf8(std::string_view(bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column)))));
}

} // namespace

void SqlTableResult::clear()
{
    columnNames.RemoveAll();
    cells.RemoveAll();
    rows = 0;
    columns = 0;
}

CString SqlTableResult::cell(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rows || column >= columns)
        return CString();
    const INT_PTR index = static_cast<INT_PTR>(row) * columns + column;
    return index < cells.GetSize() ? cells.GetAt(index) : CString();
}

CString sqlIdentifier(const CString& name)
{
    CString quoted = name;
    quoted.Replace(L"\"", L"\"\"");
    return L"\"" + quoted + L"\"";
}

SqliteDatabase::~SqliteDatabase()
{
    close();
}

bool SqliteDatabase::openExisting(const CString& path, Access access)
{
    close();
    const std::string file = toUtf8(pathText(toLinuxPath(path.str())));
    sqlite3* db = nullptr;
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (const int opened = sqlite3_open_v2(file.c_str(), &db, flags, nullptr); opened != SQLITE_OK) {
        sqlite3_close(db);
        checked(opened);
        return false;
    }
    // A misspelt column in double quotes must stay an error, not turn into a string literal.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // The set-up program, the start program and every host process share these files: a write
    // of another one is waited for, not taken as a failed read.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    db_ = db;
    SqlTableResult check;
    SqlTableResult tables;
    if (!query(L"PRAGMA quick_check", check) || check.cell(0, 0) != L"ok" ||
        !query(L"SELECT count(*) FROM sqlite_master WHERE type = 'table'", tables) || tables.cell(0, 0) == L"0") {
        close();
        return false;
    }
    return true;
}

bool SqliteDatabase::hasTable(const CString& name) const
{
    SqlTableResult found;
    return query(L"SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {name}, found) && found.rows == 1;
}

void SqliteDatabase::close()
{
    if (db_ != nullptr)
        sqlite3_close(db_);
    db_ = nullptr;
}

bool SqliteDatabase::query(const CString& sql, SqlValues values, SqlTableResult& result) const
{
    if (db_ == nullptr)
        return false;
    int status = SQLITE_OK;
    Statement statement = prepare(db_, sql, values, status);
    if (statement == nullptr)
        return false;
    const int columns = sqlite3_column_count(statement.get());
    CStringArray header;
    for (int c = 0; c < columns; ++c) {
        const char* name = sqlite3_column_name(statement.get(), c);
        header.Add(CString(name != nullptr ? fromUtf8(name) : std::wstring()));
    }
    CStringArray cells;
    int rows = 0;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c)
            cells.Add(columnText(statement.get(), c));
        ++rows;
    }
    if (checked(status) != SQLITE_DONE)
        return false;
    if (rows == 0) {
        result.rows = 0;
        result.columns = 0;
        return true;
    }
    result.columnNames.Append(header);
    result.cells.Append(cells);
    result.rows = rows;
    result.columns = columns;
    return true;
}

int SqliteDatabase::execute(const CString& sql, SqlValues values) const
{
    if (db_ == nullptr)
        return SQLITE_MISUSE;
    int status = SQLITE_OK;
    Statement statement = prepare(db_, sql, values, status);
    if (statement == nullptr)
        return status;
    return checked(sqlite3_step(statement.get()));
}

int SqliteDatabase::changes() const
{
    return db_ != nullptr ? sqlite3_changes(db_) : 0;
}
