#pragma once
// The installation settings: the name and value rows of a table of the system database
// (system\kobar.db3, table tbl_System). Failures are told in message boxes with fixed English
// texts, because the translated texts may not be available yet.
#include "SqliteDatabase.h"

class KOBAR_SystemDB {
public:
    bool openDatabase(const CString& path);
    // Reads the whole table into memory.
    bool loadTable(const CString& table);

    // The value of the last row of that name (names compared exactly); 0 or empty when absent.
    int getIntValue(const CString& name) const;
    CString getStrValue(const CString& name) const;

    // Writes the value of the setting into the database; the loaded rows keep their old value
    // until the table is loaded again. A name without a row is refused like a failed statement.
    bool setValue(const CString& name, const CString& value);
    // The same for a number: stored as its decimal text when quoted, as an integer otherwise (the
    // drawing defaults keep their numbers as integers).
    bool setIntValue(const CString& name, int value, bool quoted);

    // One statement, stepped once: SQLite's result code.
    int executeSql(const CString& sql, SqlValues values = {});

private:
    bool writeValue(const CString& name, const SqlValue& value);

    SqliteDatabase db_;
    CString table_;
    SqlTableResult rows_;
};
