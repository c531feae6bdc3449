/*
 * Loads settings tables from SQLite into memory and writes values back as defaults. Rows arrive in
 * the single buffer kept_, so a reader copies what it needs before the next query replaces them.
 * loadTables depends on this: it first collects the table names, then queries each table in turn.
 * The application tables are read on opening, the drawing tables on request, and a geometry table
 * when its name is first selected.
 */
#include "KOBAR_ApplData.h"

#include "NumberText.h"

#include <sqlite3.h>

bool KOBAR_ApplData::open(const CString& path)
{
    // A file without the two table lists (empty, damaged, another database) counts as missing:
    // nothing may compute with tables that silently read empty.
    if (!db_.openExisting(path) || !db_.hasTable(L"tbl_Appl_Tables") || !db_.hasTable(L"tbl_Dwg_Tables")) {
        // The file may have opened before a list table was found missing; closing it keeps isOpen
        // from reporting a database that was refused.
        db_.close();
        return false;
    }
    application_ = loadTables(L"tbl_Appl_Tables");
    return true;
}

int KOBAR_ApplData::executeSql(const CString& sql, SqlValues values)
{
    return db_.execute(sql, values);
}

bool KOBAR_ApplData::runQuery(const CString& sql, SqlValues values)
{
    kept_.clear();
    // A query without rows counts as failed, so a caller that gets true can read the first cell
    // without a check of its own.
    return db_.query(sql, values, kept_) && kept_.rows > 0 && kept_.columns > 0;
}

AcArray<CString> KOBAR_ApplData::listedTables(const CString& listTable)
{
    AcArray<CString> names;
    if (runQuery(L"SELECT * FROM " + sqlIdentifier(listTable))) {
        for (int row = 0; row < kept_.rows; ++row)
            names.append(kept_.cell(row, 0));
        clearQuery();
    }
    // The names are copies, which leaves kept_ free for the caller's query on each of them.
    return names;
}

SettingsTableSet KOBAR_ApplData::loadTables(const CString& listTable)
{
    SettingsTableSet set;
    for (const CString& name : listedTables(listTable)) {
        if (!runQuery(L"SELECT * FROM " + sqlIdentifier(name)))
            continue;
        set.append(name).appendRows(kept_);
        clearQuery();
    }
    return set;
}

void KOBAR_ApplData::loadDrawingDefaults()
{
    drawing_ = loadTables(L"tbl_Dwg_Tables");
}

bool KOBAR_ApplData::findValue(const CString& key, CString& value, int& type)
{
    value.Empty();
    type = kSettingInt;
    if (application_.find(key, value, type) || drawing_.find(key, value, type))
        return true;
    return loadDefaultRow(key, value, type);
}

bool KOBAR_ApplData::loadDefaultRow(const CString& key, CString& value, int& type)
{
    bool found = false;
    for (const CString& name : listedTables(L"tbl_Dwg_Tables")) {
        if (!runQuery(L"SELECT * FROM " + sqlIdentifier(name) + L" WHERE dataName = ?", {key}))
            continue;
        // The last table that holds the key gives the answer; each keeps its own row.
        value = kept_.cell(0, 1);
        // Value and type are read by position, columns 1 and 2, so the column order of the drawing
        // tables matters.
        type = textToInt(kept_.cell(0, 2));
        // The table may not be in the set yet and is then added. With the row in place, the next
        // findValue for this key needs no query.
        SettingsTable* table = drawing_.table(name);
        (table != nullptr ? *table : drawing_.append(name)).append(key, value, type);
        clearQuery();
        found = true;
    }
    return found;
}

bool KOBAR_ApplData::setValue(const CString& key, const CString& value)
{
    return drawing_.setValue(key, value) || application_.setValue(key, value);
}

bool KOBAR_ApplData::writeDefault(const CString& tableName, const CString& key, const CString& value)
{
    // No row is inserted: a key that the table lacks leaves it unchanged, and the statement still
    // ends with SQLITE_DONE.
    return executeSql(L"UPDATE " + sqlIdentifier(tableName) + L" SET dataValue = ? WHERE dataName = ?", {value, key}) ==
           SQLITE_DONE;
}

bool KOBAR_ApplData::saveDefaults(SettingsTableSet& set, const CString& tableName, const CString& zeroKey)
{
    const SettingsTable* table = set.table(tableName);
    if (table == nullptr)
        return false;
    bool allWritten = true;
    for (int row = 0; row < table->rowCount(); ++row) {
        const CString& key = table->dataNames[row];
        // With drawSpaceId as zeroKey, a handle such as 2F is written as 0 while the set in memory
        // keeps 2F.
        const CString value = (!zeroKey.IsEmpty() && key == zeroKey) ? CString(L"0") : table->dataValues[row];
        if (!writeDefault(tableName, key, value))
            allWritten = false;
    }
    return allWritten;
}

bool KOBAR_ApplData::saveAppData()
{
    return saveDefaults(application_, L"tbl_Appl_Setting");
}

bool KOBAR_ApplData::saveCommonData()
{
    return saveDefaults(drawing_, L"tbl_Dwg_Common");
}

bool KOBAR_ApplData::saveLanguageData()
{
    // The language keys live in tbl_Dwg_Common, where the set-up program writes them too; the
    // table's other rows are the module defaults dialog's to store.
    const CString tableName = L"tbl_Dwg_Common";
    const SettingsTable* table = drawing_.table(tableName);
    if (table == nullptr)
        return false;
    bool allWritten = true;
    // Both keys are tried even when the first fails; a key missing from the loaded table counts as
    // not written.
    for (const wchar_t* key : {L"textLanguage", L"tableLanguage"}) {
        const int row = table->find(key);
        if (row < 0 || !writeDefault(tableName, key, table->dataValues[row]))
            allWritten = false;
    }
    return allWritten;
}

bool KOBAR_ApplData::saveScalingData()
{
    return saveDefaults(drawing_, L"tbl_Dwg_Scaling", L"drawSpaceId");
}

bool KOBAR_ApplData::getTblGeom(const CString& name)
{
    // The selection lasts until the next call, and getIntGeom and getDblGeom read from it, so this
    // call has to come before theirs.
    geometryTable_ = L"tbl_Geom_" + name;
    if (geometry_.table(geometryTable_) != nullptr)
        return true;
    // Added before the query, so that a name without a table is remembered too and costs one
    // failed query, not one at every call.
    SettingsTable& table = geometry_.append(geometryTable_);
    if (!runQuery(L"SELECT * FROM " + sqlIdentifier(geometryTable_)))
        return false;
    table.appendRows(kept_);
    clearQuery();
    return true;
}

int KOBAR_ApplData::getIntGeom(const CString& key)
{
    const SettingsTable* table = geometry_.table(geometryTable_);
    const int row = table != nullptr ? table->find(key) : -1;
    // A real row is accepted here as well, whereas getDblGeom answers 0.0 for an integer row.
    if (row < 0 || (table->types[row] != kSettingInt && table->types[row] != kSettingReal))
        return 0;
    return textToInt(table->dataValues[row]);
}

double KOBAR_ApplData::getDblGeom(const CString& key)
{
    const SettingsTable* table = geometry_.table(geometryTable_);
    const int row = table != nullptr ? table->find(key) : -1;
    if (row < 0 || table->types[row] != kSettingReal)
        return 0.0;
    return textToDouble(table->dataValues[row]);
}
