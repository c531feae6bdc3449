#pragma once
// Where an export of the current drawing goes: into the drawing's folder, named after the drawing
// ("Slab.kdw" gives "Slab"), "_", the export's word, "_first_last" when the list covers a number
// range, and the extension: Slab_Biegeliste_1_25.pdf. The path keeps every character of the
// drawing's name; only the word loses its spaces and what no file name may hold.
#include "mfc/CString.h"

#include <optional>

class KOBAR_ArxService;

// The word is the work-language translation of the German word given. Nothing for a drawing that
// was never saved: it has no folder to export into.
std::optional<CString> exportFilePath(KOBAR_ArxService& service, const wchar_t* germanWord, int first, int last,
                                      const wchar_t* extension);
