#pragma once
// The record "QZTRFreeBezVerlegt" that free and linked labels keep in their extension dictionary:
// the counts, remark, spacing and multiplier they state themselves and the scale, unit, rotation
// and drawing space they are drawn at. Older labels wrote a layout without rotation and drawing
// space; both are read, only the current one is written.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

inline constexpr const wchar_t* kFreeBezVerlegtEntry = L"QZTRFreeBezVerlegt";

struct FreeBezVerlegtData {
    int pieces = 0;
    int total = 0;
    // Two lines separated by a newline.
    CString memo;
    // Spacing in mm.
    int grid = 0;
    int multi = 0;
    int unit = 1;
    int scale = 1;
    double rotation = 0.0;
    AcDbObjectId drawSpace;
};

// The record of the dictionary in the current layout; the defaults where the dictionary, the
// record or an item is missing or of another group.
FreeBezVerlegtData readFreeBezVerlegt(AcDbObjectId dictionaryId);
// The record in the earlier layout (no rotation, no drawing space, the spacing as a text or a
// number); a record in the current layout is read as such.
FreeBezVerlegtData readOldFreeBezVerlegt(AcDbObjectId dictionaryId);
// Writes the record in the current layout into the dictionary, making the record when missing.
Acad::ErrorStatus writeFreeBezVerlegt(AcDbObjectId dictionaryId, const FreeBezVerlegtData& data);
