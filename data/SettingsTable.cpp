#include "SettingsTable.h"

#include "NumberText.h"
#include "SqliteDatabase.h"

void SettingsTable::append(const CString& key, const CString& value, int type)
{
    dataNames.append(key);
    dataValues.append(value);
    types.append(type);
}

void SettingsTable::appendRows(const SqlTableResult& rows)
{
    for (int row = 0; row < rows.rows; ++row)
        append(rows.cell(row, 0), rows.cell(row, 1), textToInt(rows.cell(row, 2)));
}

SettingsTable* SettingsTableSet::table(const CString& name)
{
    const int index = names_.find(name);
    return index >= 0 ? tables_[static_cast<size_t>(index)].get() : nullptr;
}

SettingsTable& SettingsTableSet::append(const CString& name)
{
    names_.append(name);
    tables_.push_back(std::make_unique<SettingsTable>());
    return *tables_.back();
}

void SettingsTableSet::clear()
{
    names_.removeAll();
    tables_.clear();
}

bool SettingsTableSet::find(const CString& key, CString& value, int& type) const
{
    for (const auto& table : tables_) {
        const int row = table->find(key);
        if (row >= 0) {
            value = table->dataValues[row];
            type = table->types[row];
            return true;
        }
    }
    return false;
}

bool SettingsTableSet::setValue(const CString& key, const CString& value)
{
    for (const auto& table : tables_) {
        const int row = table->find(key);
        if (row >= 0) {
            table->dataValues[row] = value;
            return true;
        }
    }
    return false;
}
