/*
 * Keeps settings as name and value rows of one database table. openDatabase comes first, then
 * loadTable, which copies the rows into memory and remembers the table's name. The getters search
 * only that copy, while the setters build an UPDATE from the remembered table and column names, so
 * a write needs a loaded table too.
 */
#include "KOBAR_SystemDB.h"

#include "KobarMessageBox.h"
#include "NumberText.h"

#include <sqlite3.h>

bool KOBAR_SystemDB::openDatabase(const CString& path)
{
    if (db_.openExisting(path))
        return true;
    kobarMessageBox(L"Error opening database: " + path, MB_OK | MB_ICONERROR);
    return false;
}

bool KOBAR_SystemDB::loadTable(const CString& table)
{
    rows_.clear();
    if (!db_.query(L"SELECT * FROM " + sqlIdentifier(table), rows_)) {
        rows_.clear();
        kobarMessageBox(L"Error opening table: " + table, MB_OK | MB_ICONERROR);
        return false;
    }
    table_ = table;
    return true;
}

CString KOBAR_SystemDB::getStrValue(const CString& name) const
{
    CString value;
    // The loop runs to the end so that a later row of the same name wins: A=1 followed by A=2
    // gives 2.
    for (int row = 0; row < rows_.rows; ++row)
        if (rows_.cell(row, 0) == name)
            value = rows_.cell(row, 1);
    return value;
}

int KOBAR_SystemDB::getIntValue(const CString& name) const
{
    // Empty text from an absent name parses to 0, as does text that does not start with a number.
    return textToInt(getStrValue(name));
}

bool KOBAR_SystemDB::setValue(const CString& name, const CString& value)
{
    return writeValue(name, value);
}

bool KOBAR_SystemDB::setIntValue(const CString& name, int value, bool quoted)
{
    return quoted ? writeValue(name, intToString(value)) : writeValue(name, value);
}

bool KOBAR_SystemDB::writeValue(const CString& name, const SqlValue& value)
{
    // The column names are the table's own, read with its rows.
    auto column = [this](int index) {
        return index < rows_.columnNames.GetSize() ? rows_.columnNames[index] : CString();
    };
    const CString sql = L"UPDATE " + sqlIdentifier(table_) + L" SET " + sqlIdentifier(column(1)) + L" = ? WHERE " +
                        sqlIdentifier(column(0)) + L" = ?";
    const int status = executeSql(sql, {value, name});
    // An UPDATE that matches no row still ends in SQLITE_DONE; only the count of changed rows
    // reveals an unknown name.
    if (status == SQLITE_DONE && db_.changes() > 0)
        return true;
    CString message;
    if (status == SQLITE_DONE)
        message.Format(L"Error write value: %s, no setting of that name\nSQL: %s", name.GetString(), sql.GetString());
    else
        message.Format(L"Error write value: %s, Error Code: %d\nSQL: %s", name.GetString(), status, sql.GetString());
    kobarMessageBox(message, MB_OK | MB_ICONERROR);
    return false;
}

int KOBAR_SystemDB::executeSql(const CString& sql, SqlValues values)
{
    return db_.execute(sql, values);
}
