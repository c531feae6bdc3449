/*
 * Turns rows of the application database into typed lists and single values. Every reader goes
 * through one row loop, which runs the query, hands each row of the kept result to a callback and
 * then clears that result. Two helpers on top of it cover the common table shapes: one column, or
 * a name with an optional value. Cells are addressed by position because the queries select all
 * columns, so the column order of the tables is part of the contract.
 */
#include "KOBAR_ReferenceData.h"

#include "KOBAR_ApplData.h"
#include "NumberText.h"

namespace {

// An identity conversion: it lets text columns pass through the same function pointer parameter as
// the numeric ones.
CString asText(const CString& text)
{
    return text;
}

} // namespace

template <typename Read> bool KOBAR_ReferenceData::forEachRow(const CString& sql, SqlValues values, Read read)
{
    if (!data_.runQuery(sql, values))
        return false;
    // A reference to the kept result, not a copy. The callback must not run another query on the
    // same data, and the result may be cleared only after the loop.
    const SqlTableResult& rows = data_.keptResult();
    for (int row = 0; row < rows.rows; ++row)
        read(rows, row);
    data_.clearQuery();
    return true;
}

template <typename T>
AcArray<T> KOBAR_ReferenceData::readColumn(const CString& table, int column, T (*convert)(const CString&))
{
    AcArray<T> values;
    // The table name is joined into the text because SQL takes bound parameters for values only,
    // not for identifiers. The outcome of the query is dropped, so no rows simply means an empty
    // list.
    forEachRow(L"SELECT * FROM " + table + L" ORDER BY Id", {},
               [&](const SqlTableResult& rows, int row) { values.append(convert(rows.cell(row, column))); });
    return values;
}

void KOBAR_ReferenceData::getDiameters(const CString& norm, AcArray<int>& diameters, AcArray<double>* values)
{
    // Emptied before the query, so an unknown norm leaves empty lists instead of those of the norm
    // asked for earlier.
    diameters.removeAll();
    if (values != nullptr)
        values->removeAll();
    forEachRow(L"SELECT * FROM tbl_Appl_Diameter WHERE norm = ? ORDER BY diameter", {norm},
               [&](const SqlTableResult& rows, int row) {
                   diameters.append(textToInt(rows.cell(row, 2)));
                   // The second list is optional. When given, it grows together with the first, so
                   // equal indexes belong to the same bar.
                   if (values != nullptr)
                       values->append(textToDouble(rows.cell(row, 3)));
               });
}

template <typename Value, typename Convert>
void KOBAR_ReferenceData::readNamesAndValues(const CString& table, AcArray<CString>& names, AcArray<Value>* values,
                                             Convert convert)
{
    names.removeAll();
    if (values != nullptr)
        values->removeAll();
    // The value type follows from the caller's list and the conversion passed with it: whole
    // numbers for steels, reals for concretes and bond types.
    forEachRow(L"SELECT * FROM " + table + L" ORDER BY Id", {}, [&](const SqlTableResult& rows, int row) {
        names.append(rows.cell(row, 1));
        if (values != nullptr)
            values->append(convert(rows.cell(row, 2)));
    });
}

void KOBAR_ReferenceData::getSteels(AcArray<CString>& names, AcArray<int>* values)
{
    readNamesAndValues(L"tbl_Appl_Steel", names, values, textToInt);
}

void KOBAR_ReferenceData::getConcretes(AcArray<CString>& names, AcArray<double>* values)
{
    readNamesAndValues(L"tbl_Appl_Concrete", names, values, textToDouble);
}

void KOBAR_ReferenceData::getBondTypes(AcArray<CString>& names, AcArray<double>* factors)
{
    readNamesAndValues(L"tbl_Appl_BondType", names, factors, textToDouble);
}

void KOBAR_ReferenceData::getBondMulti(AcArray<double>& multipliers)
{
    multipliers = readColumn(L"tbl_Appl_BondMulti", 1, textToDouble);
}

void KOBAR_ReferenceData::getCovers(AcArray<int>& covers)
{
    covers = readColumn(L"tbl_Appl_Cover", 1, textToInt);
}

void KOBAR_ReferenceData::getGrids(AcArray<int>& spacings)
{
    spacings = readColumn(L"tbl_Appl_Grid", 1, textToInt);
}

AcArray<int> KOBAR_ReferenceData::getScales()
{
    AcArray<int> scales = readColumn(L"tbl_Appl_Scales", 1, textToInt);
    // The fall-back guarantees at least one entry, so a caller may take the first without testing
    // for an empty list.
    return scales.isEmpty() ? AcArray<int>{1} : scales;
}

AcArray<int> KOBAR_ReferenceData::getScaleButtons()
{
    AcArray<int> scales = readColumn(L"tbl_Appl_ScaleButtons", 1, textToInt);
    return scales.isEmpty() ? AcArray<int>{25, 50, 100} : scales;
}

AcArray<int> KOBAR_ReferenceData::getStandardLengths()
{
    return readColumn(L"tbl_Appl_StandardLengths", 1, textToInt);
}

AcArray<CString> KOBAR_ReferenceData::getRemarks()
{
    return readColumn(L"tbl_Appl_Remarks", 1, asText);
}

void KOBAR_ReferenceData::addRemark(const CString& remark)
{
    // The remark is a bound value, so an apostrophe in it needs no escaping.
    data_.executeSql(L"INSERT INTO tbl_Appl_Remarks (remark) VALUES (?)", {remark});
}

void KOBAR_ReferenceData::delRemark(const CString& remark)
{
    data_.executeSql(L"DELETE FROM tbl_Appl_Remarks WHERE remark = ?", {remark});
}

void KOBAR_ReferenceData::getMeshGroups(const CString& norm, AcArray<CString>& names, AcArray<int>& ids)
{
    // Unlike the readers above, this one does not empty its lists: a caller that reuses them must
    // do so itself, or the groups of two norms end up in one list.
    forEachRow(L"SELECT * FROM tbl_Appl_Meshes_Groups WHERE norm = ? ORDER BY Id", {norm},
               [&](const SqlTableResult& rows, int row) {
                   ids.append(textToInt(rows.cell(row, 0)));
                   names.append(rows.cell(row, 2));
               });
}

void KOBAR_ReferenceData::getMeshTypes(int groupId, AcArray<CString>& names, AcArray<double>& weights)
{
    forEachRow(L"SELECT * FROM tbl_Appl_Meshes_Types WHERE sId = ? ORDER BY Id", {groupId},
               [&](const SqlTableResult& rows, int row) {
                   names.append(rows.cell(row, 2));
                   weights.append(textToDouble(rows.cell(row, 3)));
               });
}

void KOBAR_ReferenceData::getMeshSizes(int groupId, const CString& typeName, AcArray<int>& widths,
                                       AcArray<int>& lengths)
{
    forEachRow(L"SELECT * FROM tbl_Appl_Meshes_Types WHERE sId = ? AND name = ?", {groupId, typeName},
               [&](const SqlTableResult& rows, int row) {
                   // One cell holds several numbers separated by "/", so a single row can add
                   // several entries: "2150/2400" adds two widths. A width and a length pair up by
                   // index only as long as both cells hold equally many numbers.
                   widths.append(splitIntegers(rows.cell(row, 4), L'/'));
                   lengths.append(splitIntegers(rows.cell(row, 5), L'/'));
               });
}

int KOBAR_ReferenceData::getColor(int number)
{
    int color = 0;
    // The start value 0 stays when no row matches, so 0 cannot be told from a stored 0.
    forEachRow(L"SELECT * FROM tbl_Appl_Colors WHERE Id = ?", {number},
               [&](const SqlTableResult& rows, int row) { color = textToInt(rows.cell(row, 1)); });
    return color;
}

AcArray<CString> KOBAR_ReferenceData::getDrawingNorms()
{
    // Reads the names from the same table in which getNormHookMulti looks up its multiple, so a
    // name from this list finds its row there. The fall-back name has no row when the table is
    // empty, and its multiple is then 0.
    AcArray<CString> norms = readColumn(L"tbl_Appl_General_NORM", 1, asText);
    return norms.isEmpty() ? AcArray<CString>{CString(L"OENORM")} : norms;
}

int KOBAR_ReferenceData::getNormHookMulti(const CString& norm)
{
    int multiple = 0;
    forEachRow(L"SELECT * FROM tbl_Appl_General_NORM WHERE norm = ?", {norm}, [&](const SqlTableResult& rows, int row) {
        // Only the first row returned counts, should a norm be listed more than once.
        if (row == 0)
            multiple = textToInt(rows.cell(row, 2));
    });
    return multiple;
}

int KOBAR_ReferenceData::getHookLengthMultiple(const CString& norm, int angle)
{
    int multiple = 0;
    forEachRow(L"SELECT * FROM tbl_Appl_HookLength WHERE norm = ? AND angle = ?", {norm, angle},
               [&](const SqlTableResult& rows, int row) {
                   if (row == 0)
                       multiple = textToInt(rows.cell(row, 3));
               });
    return multiple;
}

bool KOBAR_ReferenceData::getPaperSizes(AcArray<CString>& names, AcArray<int>& widths, AcArray<int>& heights)
{
    // The lists are emptied even when the query then fails, so false goes with three empty lists.
    // Each row adds to all three, which keeps them equally long, as the first-fit search in
    // KOBAR_PaperList needs.
    names.removeAll();
    widths.removeAll();
    heights.removeAll();
    return forEachRow(L"SELECT * FROM tbl_Appl_Papersizes ORDER BY Id", {}, [&](const SqlTableResult& rows, int row) {
        names.append(rows.cell(row, 1));
        widths.append(textToInt(rows.cell(row, 2)));
        heights.append(textToInt(rows.cell(row, 3)));
    });
}
