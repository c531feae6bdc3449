/*
 * Reads a norm's bend rows into three parallel arrays, one entry per row, and answers lookups from
 * them without going back to the database.
 */
#include "KOBAR_BendTable.h"

#include "KOBAR_ApplData.h"
#include "NumberText.h"

void KOBAR_BendTable::load(KOBAR_ApplData& data, const CString& norm)
{
    angles_.removeAll();
    thresholds_.removeAll();
    multiples_.removeAll();
    norm_ = norm;
    if (!data.runQuery(L"SELECT * FROM tbl_Appl_Bend_Diameter WHERE norm = ? ORDER BY angle", {norm}))
        return;
    const SqlTableResult& rows = data.keptResult();
    for (int row = 0; row < rows.rows; ++row) {
        angles_.append(textToInt(rows.cell(row, 2)));
        thresholds_.append(splitIntegers(rows.cell(row, 3), L'/'));
        multiples_.append(splitIntegers(rows.cell(row, 4), L'/'));
    }
    loaded_ = true;
    data.clearQuery();
}

double KOBAR_BendTable::lookup(int diameter, double angle) const
{
    int row = 0;
    for (int i = 0; i < angles_.length(); ++i) {
        if (angles_[i] >= angle) {
            row = i;
            break;
        }
    }
    if (row >= thresholds_.length() || row >= multiples_.length())
        return 0.0;
    const AcArray<int>& thresholds = thresholds_[row];
    // Thresholds and multiples share an index: with thresholds 16/28 and multiples 4/7, a diameter
    // of 20 passes over 16, stops at 28 and gives 7, while 32 finds no threshold and gives 0.
    for (int i = 0; i < thresholds.length(); ++i)
        if (thresholds[i] >= diameter)
            return i < multiples_[row].length() ? multiples_[row][i] : 0.0;
    return 0.0;
}
