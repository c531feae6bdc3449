/*
 * Reads one family's table of steel sections at a time into memory and serves names, cells and
 * dimensions from that copy. A fixed description per family supplies the table, its sort order and
 * the columns that form a designation. The database has to be open before a family is loaded, and
 * a family loaded before its rows are read. Designations and rows share one index, so a position
 * in the list is also the row to read.
 */
#include "SteelProfileCatalogue.h"

#include "NumberText.h"

#include <array>

namespace {

// Fixed texts of the program: the names are the trade's, not translated.
struct FamilyDescription {
    const wchar_t* name;
    const wchar_t* prefix;
    const wchar_t* table;
    const wchar_t* order;
    // The cells a designation is made of, joined by "x".
    std::array<const wchar_t*, 3> designation;
};

// Indexed by the family number, so the entries must keep the order of the SteelProfileFamily
// enumerators.
const std::array<FamilyDescription, kSteelProfileFamilyCount> kFamilies = {{
    {L"HE-A", L"HE-A", L"tbl_profile_HEA", L" ORDER BY h, b", {L"tid"}},
    {L"HE-B", L"HE-B", L"tbl_profile_HEB", L" ORDER BY h, b", {L"tid"}},
    {L"HE-M", L"HE-M", L"tbl_profile_HEM", L" ORDER BY h, b", {L"tid"}},
    {L"I-PE", L"I-PE", L"tbl_profile_IPE", L" ORDER BY h, b", {L"tid"}},
    {L"I-NP", L"I-NP", L"tbl_profile_INP", L" ORDER BY h, b", {L"tid"}},
    {L"U-NP", L"U-NP", L"tbl_profile_UNP", L" ORDER BY h, b, s", {L"h", L"b", L"s"}},
    {L"L-gleich", L"L", L"tbl_profile_LG", L" ORDER BY a, s", {L"a", L"s"}},
    {L"L-ungleich", L"L", L"tbl_profile_LU", L" ORDER BY a, b, s", {L"a", L"b", L"s"}},
}};

const FamilyDescription& description(int family)
{
    // An index outside the table falls back to the first entry, so -1 or 8 describes HE-A.
    return kFamilies[static_cast<size_t>(validSteelProfileFamily(family))];
}

} // namespace

int validSteelProfileFamily(int family)
{
    return family >= 0 && family < kSteelProfileFamilyCount ? family : kFamilyHEA;
}

CString steelProfileFamilyName(int family)
{
    return description(family).name;
}

CString steelProfileFamilyTable(int family)
{
    return description(family).table;
}

CString steelProfileFamilyPrefix(int family)
{
    return description(family).prefix;
}

bool SteelProfileCatalogue::open(const CString& path)
{
    return database_.openExisting(path, SqliteDatabase::Access::ReadOnly);
}

void SteelProfileCatalogue::close()
{
    database_.close();
    table_.clear();
    designations_.RemoveAll();
}

bool SteelProfileCatalogue::loadFamily(int family)
{
    // Set before the query, so the new family stays selected even when loading fails.
    family_ = validSteelProfileFamily(family);
    table_.clear();
    designations_.RemoveAll();
    const FamilyDescription& described = description(family_);
    // The table and its order are the program's own texts, never input.
    if (!database_.query(CString(L"SELECT * FROM ") + described.table + described.order, table_) || table_.rows <= 0 ||
        table_.columns <= 0) {
        // A result with columns but no rows is dropped too, which keeps the row count in step with
        // the empty list.
        table_.clear();
        return false;
    }
    for (int row = 0; row < table_.rows; ++row) {
        CString designation = CString(described.prefix) + L" ";
        // Unused cells are null and end the loop: HE-B joins only tid, while U-NP joins h, b and s
        // into 200x75x8.5.
        for (size_t part = 0; part < described.designation.size() && described.designation[part] != nullptr; ++part) {
            if (part > 0)
                designation += L"x";
            designation += cellValue(described.designation[part], row);
        }
        designations_.Add(designation);
    }
    return true;
}

CString SteelProfileCatalogue::cellValue(const CString& column, int row) const
{
    for (int index = 0; index < table_.columnNames.GetSize(); ++index)
        if (table_.columnNames.GetAt(index) == column)
            return table_.cell(row, index);
    return CString();
}

int SteelProfileCatalogue::wholeNumber(const wchar_t* column, int row) const
{
    return textToInt(cellValue(column, row));
}

double SteelProfileCatalogue::real(const wchar_t* column, int row) const
{
    return textToDouble(cellValue(column, row));
}

SteelProfileDimensions SteelProfileCatalogue::readProfile(int row) const
{
    SteelProfileDimensions dimensions;
    // Each family fills only the fields its table serves; the others keep their 0, such as t for
    // angles and r1 for U-NP.
    switch (family_) {
    case kFamilyUNP:
        dimensions.h = wholeNumber(L"h", row);
        dimensions.b = wholeNumber(L"b", row);
        dimensions.s = real(L"s", row);
        dimensions.t = real(L"t", row);
        dimensions.r2 = real(L"r2", row);
        break;
    case kFamilyEqualAngle:
    case kFamilyUnequalAngle:
        dimensions.h = wholeNumber(L"a", row);
        // An equal angle takes its second leg from a, without reading a column b.
        dimensions.b = family_ == kFamilyEqualAngle ? dimensions.h : wholeNumber(L"b", row);
        dimensions.s = real(L"s", row);
        dimensions.r1 = real(L"r1", row);
        dimensions.r2 = real(L"r2", row);
        break;
    default: // the I and HE families
        dimensions.h = wholeNumber(L"h", row);
        dimensions.b = wholeNumber(L"b", row);
        dimensions.s = real(L"s", row);
        dimensions.t = real(L"t", row);
        // These tables name their single radius r; it is kept in r1.
        dimensions.r1 = real(L"r", row);
        break;
    }
    return dimensions;
}
