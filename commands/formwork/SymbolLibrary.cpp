/*
 * Lists the symbol folders and takes apart the file names found there. The scaling mode cut out of
 * a file name decides how the label and the block name are formed, and it selects the stored code
 * and the insertion factor. Apart from the two listing functions, everything here is calculated
 * from the arguments alone.
 */
#include "SymbolLibrary.h"

#include "win/FindFile.h"

#include <algorithm>

namespace {

// The order matters: scalingModeCode returns the position plus one, so moving an entry changes the
// meaning of codes already stored with placed blocks. N stands last, outside the four that get a
// code of their own.
constexpr const wchar_t* kKnownModes[] = {L"S", L"B1", L"B2", L"B3", L"N"};

struct FolderEntry {
    CString name;
    bool isFolder = false;
};

// Every entry of the folder matching the pattern, "." and ".." among them, in the platform's order;
// nothing for a folder that cannot be listed (found tells which).
std::vector<FolderEntry> folderEntries(const CString& pattern, bool* found = nullptr)
{
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAW data;
    const HANDLE find = FindFirstFileW(pattern, &data);
    // The error code is read straight after the search, before another call can replace it.
    // ERROR_FILE_NOT_FOUND counts as found, since the folder was searched and merely held no
    // match.
    if (found)
        *found = find != INVALID_HANDLE_VALUE || GetLastError() == ERROR_FILE_NOT_FOUND;
    if (find == INVALID_HANDLE_VALUE)
        return entries;
    do
        entries.push_back({CString(data.cFileName), (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    while (FindNextFileW(find, &data));
    FindClose(find);
    return entries;
}

} // namespace

CString symbolLibraryFolder(const CString& applicationRoot)
{
    return applicationRoot + L"\\Symbols";
}

SymbolCategories listSymbolCategories(const CString& libraryFolder)
{
    SymbolCategories categories;
    for (const FolderEntry& entry : folderEntries(libraryFolder + L"\\*", &categories.folderFound))
        if (entry.name != L"." && entry.name != L".." && entry.name.Find(L'.') < 0)
            categories.names.push_back(entry.name);
    return categories;
}

CString categoryListText(const CString& category)
{
    return category.Find(L'_') >= 0 ? category : L"_" + category;
}

std::vector<CString> listSymbolFiles(const CString& categoryFolder)
{
    std::vector<CString> files;
    for (const FolderEntry& entry : folderEntries(categoryFolder + L"\\*.dwg")) {
        // Only files count towards the limit, so a folder whose name ends in ".dwg" takes no
        // place.
        if (static_cast<int>(files.size()) == kMostSymbolsPerCategory)
            break;
        if (!entry.isFolder)
            files.push_back(entry.name);
    }
    return files;
}

// For "Door_B1_Left.dwg" the underscores are at 4 and 7, so Mid(5, 2) gives "B1".
CString symbolScalingMode(const CString& fileName)
{
    const int first = fileName.Find(L'_');
    const int second = first < 0 ? -1 : fileName.Find(L'_', first + 1);
    return second < 0 ? CString() : fileName.Mid(first + 1, second - first - 1);
}

bool isKnownScalingMode(const CString& mode)
{
    for (const wchar_t* known : kKnownModes)
        if (mode == known)
            return true;
    return false;
}

CString symbolLabel(const CString& fileName)
{
    const int extension = fileName.Find(L".dwg");
    CString label = extension < 0 ? fileName : fileName.Left(extension);
    if (isKnownScalingMode(symbolScalingMode(fileName)))
        label = label.Mid(label.Find(L'_', label.Find(L'_') + 1) + 1);
    label.Replace(L"_", L"\n");
    return label;
}

CString symbolBlockName(const CString& fileName)
{
    // Cuts by length, not by looking for the extension; max keeps the count from going negative
    // for names shorter than four characters. "Door_B1_Left.dwg" ends up as "KOBAR_B1_Left".
    CString name = fileName.Left(std::max(fileName.GetLength() - 4, 0));
    if (isKnownScalingMode(symbolScalingMode(fileName)))
        name = name.Mid(name.Find(L'_') + 1);
    return L"KOBAR_" + name;
}

int scalingModeCode(const CString& mode)
{
    for (int code = 1; code <= 4; ++code)
        if (mode == kKnownModes[code - 1])
            return code;
    return 0;
}

double symbolInsertionFactor(const CString& mode, int drawingScale, int drawingUnit, double userScale,
                             bool modelSpace)
{
    // Millimetres (B1), centimetres (B2) and metres (B3) in drawing units, by the drawing unit.
    const auto byUnit = [drawingUnit](double inMillimetres, double inCentimetres, double otherwise) {
        // The third value serves every unit other than 1 and 10.
        return drawingUnit == 1 ? inMillimetres : drawingUnit == 10 ? inCentimetres : otherwise;
    };
    // The cast keeps the fraction: scale 25, unit 10 and user scale 2 give 2.5 × 2 = 5, where
    // integer division would give 4.
    if (mode == L"S")
        return modelSpace ? static_cast<double>(drawingScale) / drawingUnit * userScale : userScale;
    if (mode == L"B1")
        return byUnit(1.0, 0.1, 0.001);
    if (mode == L"B2")
        return byUnit(10.0, 1.0, 0.01);
    if (mode == L"B3")
        return byUnit(1000.0, 100.0, 1.0);
    return userScale;
}

int symbolPageInRange(int page, int symbolCount)
{
    // With 30 symbols page 2 starts at 24 and stands, while page 3 would start at 36 and becomes
    // 0. Without symbols the result is 0 as well.
    return page >= 0 && page * kSymbolsPerPage < symbolCount ? page : 0;
}
