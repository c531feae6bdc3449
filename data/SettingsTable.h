#pragma once
// Settings held in memory: named tables of (key, value text, type code) rows, searched in order.
#include "mfc/CString.h"
#include "rx/AcArray.h"

#include <memory>
#include <vector>

struct SqlTableResult;

// Type codes of a setting's value text.
enum SettingType { kSettingInt = 0, kSettingReal = 1, kSettingText = 2, kSettingObject = 3 };

struct SettingsTable {
    AcArray<CString> dataNames;
    AcArray<CString> dataValues;
    AcArray<int> types;

    int rowCount() const { return dataNames.length(); }
    int find(const CString& key) const { return dataNames.find(key); }
    void append(const CString& key, const CString& value, int type);
    // Rows of a query result: column 0 the key, 1 the value text, 2 the type code.
    void appendRows(const SqlTableResult& rows);
};

// Tables in the order they were listed; the first table and row of a key win.
class SettingsTableSet {
public:
    bool isEmpty() const { return tables_.empty(); }
    int tableCount() const { return static_cast<int>(tables_.size()); }
    const CString& nameAt(int index) const { return names_[index]; }
    SettingsTable& tableAt(int index) { return *tables_[static_cast<size_t>(index)]; }
    const SettingsTable& tableAt(int index) const { return *tables_[static_cast<size_t>(index)]; }
    // The first table of that name, or null.
    SettingsTable* table(const CString& name);
    SettingsTable& append(const CString& name);
    void clear();

    // The first row of the key: its value text and type. False when no table holds the key.
    bool find(const CString& key, CString& value, int& type) const;
    // Replaces the value text of the first row of the key; false when no table holds it.
    bool setValue(const CString& key, const CString& value);

private:
    AcArray<CString> names_;
    std::vector<std::unique_ptr<SettingsTable>> tables_;
};
