#pragma once
// The texts a BVBS record carries are plain printable ASCII: a bending machine reads the record up
// to each "@" as a field and the line end as the end of the record.
#include "mfc/CString.h"

// The text as a record field: printable ASCII kept; "@" and characters that have no ASCII form
// become "_"; line breaks, tabs and no-break spaces become blanks; the letters of the Latin
// alphabets are spelt in ASCII (ä ae, ß ss, é e, ł l, ...).
CString absFieldText(const CString& text);
