#pragma once
// The settings store and the connection to the application database (Databases\Appldata.db3):
// the application tables (installation-wide settings, loaded once), the drawing tables (the
// database's defaults merged with the current drawing's values), the geometry tables (sizes of
// drawn symbols, loaded by name on first use), and the one kept query result through which every
// read of the database passes.
#include "KOBAR_BendTable.h"
#include "SettingsTable.h"
#include "SqliteDatabase.h"

class KOBAR_ApplData {
public:
    // Opens the database for reading and writing (a missing file is an error, never created) and
    // loads the application tables.
    bool open(const CString& path);
    bool isOpen() const { return db_.isOpen(); }

    // One statement, stepped once: the step's result code or the preparation's error code.
    int executeSql(const CString& sql, SqlValues values = {});
    // A query's rows as the kept result, in place of what an earlier query left (a reader that ran
    // out of memory before it cleared them); true when rows came back. Every reader that got rows
    // clears the kept result when it has read them.
    bool runQuery(const CString& sql, SqlValues values = {});
    void clearQuery() { kept_.clear(); }
    const SqlTableResult& keptResult() const { return kept_; }

    // The application tables first, then the drawing tables; a key that no loaded table holds is
    // looked up in the database's drawing tables and its default row joins the drawing set. False
    // (value "", type 0) when no table holds the key.
    bool findValue(const CString& key, CString& value, int& type);
    // Replaces the value of the key in the drawing tables, else in the application tables; a key
    // that no loaded table holds is ignored (false). The type never changes.
    bool setValue(const CString& key, const CString& value);

    // An empty drawing set is one that is not loaded.
    bool isDrawingSetLoaded() const { return !drawing_.isEmpty(); }
    void clearDrawingSet() { drawing_.clear(); }
    // Makes the database's defaults of the drawing tables the drawing set.
    void loadDrawingDefaults();
    SettingsTableSet& drawingSet() { return drawing_; }

    // Stores the rows of one table as the database's new defaults; false when the table is not
    // loaded or a row could not be written (the other rows are written all the same).
    bool saveAppData();
    bool saveCommonData();
    // Only the two language keys of tbl_Dwg_Common.
    bool saveLanguageData();
    // drawSpaceId is stored as 0: a handle means nothing in another drawing.
    bool saveScalingData();

    // Selects the geometry table "tbl_Geom_" + name, loading it on first use. A name without
    // table answers false once and then stays selected as an empty table.
    bool getTblGeom(const CString& name);
    int getIntGeom(const CString& key);
    double getDblGeom(const CString& key);

    // Set while the user's own layers are created, so that layers by number are not created then.
    bool isLoadingUserTables() const { return loadingUserTables_; }
    void setLoadingUserTables(bool loading) { loadingUserTables_ = loading; }

    KOBAR_BendTable& bendTable() { return bendTable_; }

private:
    // Every table that a list table names, whole or not at all (a set cut short by a shortage of
    // memory would pass for a loaded one); tables without rows are left out.
    SettingsTableSet loadTables(const CString& listTable);
    // The table names of a list table.
    AcArray<CString> listedTables(const CString& listTable);
    bool loadDefaultRow(const CString& key, CString& value, int& type);
    bool saveDefaults(SettingsTableSet& set, const CString& table, const CString& zeroKey = CString());
    bool writeDefault(const CString& table, const CString& key, const CString& value);

    SqliteDatabase db_;
    SqlTableResult kept_;
    SettingsTableSet application_;
    SettingsTableSet drawing_;
    SettingsTableSet geometry_;
    CString geometryTable_;
    KOBAR_BendTable bendTable_;
    bool loadingUserTables_ = false;
};
