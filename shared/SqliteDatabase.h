#pragma once
// The system's one road to its SQLite files: every statement is prepared with "?" placeholders and
// its values are bound, never pasted into the text. Texts cross to SQLite as UTF-8. SQLite short of
// memory (SQLITE_NOMEM) is a shortage: it goes on as std::bad_alloc, never as an error or a value.
#include "mfc/CString.h"
#include "mfc/CStringArray.h"

#include <initializer_list>
#include <variant>

struct sqlite3;

// A value bound to one "?" of a statement, in order.
class SqlValue {
public:
    SqlValue(const CString& text) : value_(text) {}
    SqlValue(const wchar_t* text) : value_(CString(text)) {}
    SqlValue(int number) : value_(static_cast<long long>(number)) {}
    SqlValue(long long number) : value_(number) {}

    const std::variant<CString, long long>& value() const { return value_; }

private:
    std::variant<CString, long long> value_;
};
using SqlValues = std::initializer_list<SqlValue>;

// A query result as the system reads it: the column names and every cell as text, row after row
// (cell (r, c) at r × columns + c). NULL cells read as empty text.
struct SqlTableResult {
    CStringArray columnNames;
    CStringArray cells;
    int rows = 0;
    int columns = 0;

    void clear();
    // The text of a cell; empty for a row or column outside the result.
    CString cell(int row, int column) const;
};

// SQL text for a name that cannot be bound (a table or column taken from a database or a list):
// quoted, with embedded quotes doubled, so that a name is only ever a name.
CString sqlIdentifier(const CString& name);

class SqliteDatabase {
public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    enum class Access { ReadWrite, ReadOnly };

    // Opens an existing database file (a Windows or Linux path, resolved by the platform's path
    // helper), for reading and writing unless a catalogue the system never writes asks for less.
    // A missing file is an error; it is never created. So is a file that is damaged or holds no
    // table: SQLite opens an empty file as an empty database and a damaged or foreign one fails
    // only at its first read, so the file is checked here.
    bool openExisting(const CString& path, Access access = Access::ReadWrite);
    // True when the open database has a table of that name.
    bool hasTable(const CString& name) const;
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Runs a query and appends its column names and cells to the result, whose counts become those
    // of this query. Without rows nothing is appended and both counts are 0. False on an SQL error,
    // which appends nothing and leaves the counts as they were.
    bool query(const CString& sql, SqlValues values, SqlTableResult& result) const;
    bool query(const CString& sql, SqlTableResult& result) const { return query(sql, {}, result); }

    // Prepares, binds, steps once and finalises: the step's result code (101, SQLITE_DONE, when a
    // change ran to completion), or the preparation's error code.
    int execute(const CString& sql, SqlValues values = {}) const;
    // Rows the last completed change touched.
    int changes() const;

private:
    sqlite3* db_ = nullptr;
};
