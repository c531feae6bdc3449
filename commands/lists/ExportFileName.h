#pragma once
// Where the list exports write: beside the drawing, in a file named after it.
#include "mfc/CString.h"

#include <optional>

class KOBAR_ArxService;

// True once the drawing has a file of its own (it was opened or saved): only then has it a folder
// for the exports.
bool isDrawingSaved();

// The drawing's full file name without its extension, "_", the work-language translation of the
// German word without blanks and without characters a file name cannot hold, "_first_last" when
// both numbers are set, then the extension (".abs"). Nothing while the drawing is not saved.
std::optional<CString> exportFilePath(KOBAR_ArxService& service, const wchar_t* germanWord, int first, int last,
                                      const wchar_t* extension);
