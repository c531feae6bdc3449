#pragma once
// The symbol library on disk: category folders below the application folder's "Symbols", each
// holding symbol drawings ("*.dwg"). A symbol's file name carries its scaling mode between its
// first and second "_" ("Tür_S_Flügel_links.dwg": mode S, label "Flügel" and "links" on two
// lines, block KOBAR_S_Flügel_links).
#include "mfc/CString.h"

#include <vector>

inline constexpr int kSymbolsPerPage = 12;
// Further files of a category are not shown.
inline constexpr int kMostSymbolsPerCategory = 50;

// The library folder below the application root ("C:\Kobar" -> "C:\Kobar\Symbols").
CString symbolLibraryFolder(const CString& applicationRoot);

// The folders of the library that are categories: names without ".", in the platform's stable
// (name) order. Nothing when the folder cannot be listed.
struct SymbolCategories {
    bool folderFound = false;
    std::vector<CString> names;
};
SymbolCategories listSymbolCategories(const CString& libraryFolder);
// How the list shows a category: its name when it holds "_", else the name after a "_".
CString categoryListText(const CString& category);
// The category's symbol files, at most kMostSymbolsPerCategory, in the platform's order.
std::vector<CString> listSymbolFiles(const CString& categoryFolder);

// The text between the first and second "_" of the file name; empty with fewer than two "_".
CString symbolScalingMode(const CString& fileName);
// S, B1, B2, B3 or N.
bool isKnownScalingMode(const CString& mode);
// The name under the slot: the file name before ".dwg" (letter case counts), after the mode when it
// is a known one, with every "_" a line break.
CString symbolLabel(const CString& fileName);
// "KOBAR_" and the file name without its last four characters, from the mode on for a known mode.
CString symbolBlockName(const CString& fileName);
// The code the block's extended data keep: S 1, B1 2, B2 3, B3 4, any other 0.
int scalingModeCode(const CString& mode);
// The factor a symbol is inserted with: S follows the drawing (scale / unit × user scale in model
// space, the user scale on paper), B1 to B3 turn millimetres, centimetres or metres into the
// drawing unit, any other mode takes the user scale.
double symbolInsertionFactor(const CString& mode, int drawingScale, int drawingUnit, double userScale,
                             bool modelSpace);

// The page (from 0) a stored page number stands for among that many symbols: a page beyond the
// symbols (files removed since) is the first one.
int symbolPageInRange(int page, int symbolCount);
