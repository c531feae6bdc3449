#pragma once
// The "QZTR_Bemlin" records of the system's dimensions. A dimension style of the system keeps one
// in its extension dictionary (layer, extension-line length, text unit and format, arrow colour);
// a dimension drawn with such a style keeps its own, naming its drawing space's unit, scale and
// handle and overriding any style value it does not hold as -1. The readers fill the module's
// dimension state.
#include "ResbufItems.h"

#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

class AcDbDimension;
class AcDbObject;
struct resbuf;
class AcDbDimStyleTableRecord;

inline constexpr const wchar_t* kDimensionRecordKey = L"QZTR_Bemlin";

// What readDimensionRecord found.
inline constexpr int kDimensionRecordMissing = -1;
inline constexpr int kDimensionRecordUnreadable = 0;
inline constexpr int kDimensionRecordRead = 1;

// The scale items of a dimension's record: the unit and scale it was drawn for and, where the
// record has one, its drawing space's handle.
struct DimensionScaleData {
    int unit = 1;
    int scale = 1;
    CString spaceHandle;
    bool hasSpace = false;
};

// False without a record or one too short to give unit and scale.
bool readDimensionScaleData(const AcDbDimension* dimension, DimensionScaleData& data);
// Rewrites unit, scale and the handle (only where the record has a handle item); false without a
// record that opens for write.
bool writeDimensionScaleData(const AcDbDimension* dimension, const DimensionScaleData& data);

// The drawing space the dimension's record names; null without a record or a handle in it.
AcDbObjectId getDimensionDrawSpace(const AcDbDimension* dimension);
// Writes the drawing space's unit, scale and (where the record has one) handle into the
// dimension's record; nothing without a record or a drawing space that opens. The null id unlinks:
// a record that names a space then names none and keeps its unit and scale.
void setDimensionDrawSpace(const AcDbDimension* dimension, AcDbObjectId drawSpaceId);

// The record of a system dimension style, its first item numbered 1: layer (item 2), then the
// settings. None (size 0) when the style has no record, or one too short or of other group codes:
// such a style is a plain host style wherever it is read.
ResbufItems dimStyleRecordItems(const AcDbDimStyleTableRecord* style);

// The style's settings into the state; false when the dimension's style has no valid record.
bool readDimStyleRecord(const AcDbDimension* dimension);
// The dimension's unit, scale, handle and overrides into the state.
int readDimensionRecord(const AcDbDimension* dimension);
void removeDimensionRecord(const AcDbDimension* dimension);
// Replaces the record of the object (open for write) by the items, the extension dictionary and
// the record made where missing; false when the dictionary does not open or the record cannot be
// added.
bool replaceDimensionRecord(AcDbObject* owner, const resbuf& items);
// A new record (or the old one rewritten) for the state's drawing space, with every setting taken
// from the style; the dimension (open for write) joins that drawing space. False when the
// extension dictionary cannot be made or opened.
bool writeDimensionRecord(AcDbDimension* dimension);
