#pragma once
// The application's dictionary "QZTR_KOBAR" in a drawing's named-object dictionary, and the keys of
// the objects it holds.
#include "db/AcDbObjectId.h"

class AcDbDatabase;

inline constexpr const wchar_t* kKobarDictionaryKey = L"QZTR_KOBAR";
inline constexpr const wchar_t* kDrawingDataKey = L"QZTR_DrawingData";
inline constexpr const wchar_t* kVisibleKey = L"VISIBLE";
inline constexpr const wchar_t* kPosHerausContainerKey = L"HERAUSCONTAINER";
inline constexpr const wchar_t* kMatteContainerKey = L"MATTECONTAINER";

// The dictionary's id; null when the drawing has none, unless create asks for a new one.
AcDbObjectId kobarDictionaryId(AcDbDatabase* db, bool create = false);
// The id of one of its entries; null when the dictionary or the entry is missing.
AcDbObjectId kobarEntryId(AcDbDatabase* db, const ACHAR* key);
