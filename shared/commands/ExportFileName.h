#pragma once
// Where the list exports write: beside the drawing, in a file named after it.
#include "mfc/CString.h"

#include <optional>
#include <span>

class KOBAR_ArxService;

// True once the drawing has a file of its own (it was opened or saved): only then has it a folder
// for the exports.
bool isDrawingSaved();

// The drawing's full file name without its extension (in any letter case), "_", the work-language
// translation of the German word without blanks and without characters a file name cannot hold,
// the numbers, each after a "_", then the extension (".abs"). Nothing while the drawing is not saved.
std::optional<CString> exportFilePath(KOBAR_ArxService& service, const wchar_t* germanWord,
                                      std::span<const int> numbers, const wchar_t* extension);
// The same for a range of numbers: "_first_last" only when both are set.
std::optional<CString> exportFilePath(KOBAR_ArxService& service, const wchar_t* germanWord, int first, int last,
                                      const wchar_t* extension);
