#include "DimensionRecords.h"

#include "DimensionState.h"
#include "DrawingScale.h"
#include "QZTRDrawSpace.h"
#include "ResbufItems.h"

#include "HandleText.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbDimStyleTableRecord.h"
#include "db/AcDbDimension.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"

namespace {

constexpr int kTextGroup = 1;
constexpr int kRealGroup = 40;
constexpr int kIntGroup = 90;
constexpr int kLayerGroup = 340;

// Items of a dimension's record (the first is item 1).
constexpr int kUnitItem = 2;
constexpr int kScaleItem = 3;
constexpr int kSpaceItem = 4;
// A style's record holds its layer as item 2 and its settings from item 3 on; a dimension's record
// holds the same settings two items later.
constexpr int kStyleLayerItem = 2;
constexpr int kStyleSettingsOffset = 2;
constexpr int kKeepExtLinesItem = 14;
constexpr double kTakeFromStyle = -1.0;

// One setting of the style record and where it goes in the state; items without a place are
// carried but mean nothing here.
struct SettingItem {
    int styleItem;
    int group;
    void (*apply)(DimensionState& state, double value);
};

constexpr SettingItem kSettingItems[] = {
    {3, kRealGroup, [](DimensionState& s, double v) { s.extLineLength = v; }},
    {4, kIntGroup, [](DimensionState& s, double v) { s.dimensionUnit = static_cast<int>(v); }},
    {5, kIntGroup, [](DimensionState& s, double v) { s.showUnit = v != 0.0; }},
    {6, kIntGroup, nullptr},
    {7, kIntGroup, [](DimensionState& s, double v) { s.arrowColor = static_cast<int>(v); }},
    {8, kRealGroup, nullptr},
    {9, kIntGroup, [](DimensionState& s, double v) { s.superscript = v != 0.0; }},
    {10, kIntGroup, [](DimensionState& s, double v) { s.roundHalf = v != 0.0; }},
    {11, kIntGroup, [](DimensionState& s, double v) { s.precision = static_cast<int>(v); }},
    {12, kIntGroup, [](DimensionState& s, double v) { s.zeroMode = static_cast<int>(v); }},
    {13, kIntGroup, [](DimensionState& s, double v) { s.padOne = v != 0.0; }},
    {kKeepExtLinesItem, kIntGroup, [](DimensionState& s, double v) { s.keepExtLines = static_cast<int>(v); }},
};

double valueAt(const ResbufItems& items, int item, int group)
{
    return group == kRealGroup ? items.realAt(item, group, 0.0) : items.intAt(item, group, 0);
}

// The record's id in the object's extension dictionary; eKeyNotFound without a dictionary or
// record, the open status when the dictionary is there but does not open.
Acad::ErrorStatus findRecord(const AcDbObject* owner, AcDbObjectId& recordId)
{
    const AcDbObjectId dictionaryId = owner->extensionDictionary();
    if (dictionaryId.isNull())
        return Acad::eKeyNotFound;
    AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
    if (dictionary.openStatus() != Acad::eOk)
        return dictionary.openStatus();
    return dictionary->getAt(kDimensionRecordKey, recordId);
}

// The record's items, the first numbered 1; none when there is no record.
ResbufItems recordItems(const AcDbObject* owner)
{
    AcDbObjectId recordId;
    resbuf* chain = nullptr;
    if (findRecord(owner, recordId) == Acad::eOk) {
        AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForRead);
        if (record.openStatus() == Acad::eOk)
            record->rbChain(&chain);
    }
    return ResbufItems(chain, 1);
}

// A record too short to name its drawing space's scale counts as none.
bool isDimensionRecord(const ResbufItems& items)
{
    return items.has(kUnitItem, kIntGroup) && items.has(kScaleItem, kIntGroup);
}

AcDbObjectId styleOf(const AcDbDimension* dimension)
{
    const AcDbObjectId style = dimension->dimensionStyle();
    if (!style.isNull() || dimension->database() == nullptr)
        return style;
    return dimension->database()->dimstyle();
}

bool isValidStyleRecord(const ResbufItems& items)
{
    if (!items.has(kStyleLayerItem, kLayerGroup))
        return false;
    for (const SettingItem& setting : kSettingItems) {
        const bool optional = setting.styleItem == kKeepExtLinesItem;
        if (!items.has(setting.styleItem, setting.group) && !(optional && setting.styleItem >= items.end()))
            return false;
    }
    return true;
}

} // namespace

ResbufItems dimStyleRecordItems(const AcDbDimStyleTableRecord* style)
{
    ResbufItems items = recordItems(style);
    if (!isValidStyleRecord(items))
        return ResbufItems(nullptr, 1);
    return items;
}

AcDbObjectId getDimensionDrawSpace(const AcDbDimension* dimension)
{
    const ResbufItems items = recordItems(dimension);
    if (!isDimensionRecord(items) || !items.has(kSpaceItem, kTextGroup))
        return AcDbObjectId::kNull;
    return handleStringToId(items.textAt(kSpaceItem, kTextGroup));
}

bool readDimensionScaleData(const AcDbDimension* dimension, DimensionScaleData& data)
{
    const ResbufItems items = recordItems(dimension);
    if (!isDimensionRecord(items))
        return false;
    data.unit = items.intAt(kUnitItem, kIntGroup, 1);
    data.scale = items.intAt(kScaleItem, kIntGroup, 1);
    data.hasSpace = items.has(kSpaceItem, kTextGroup);
    data.spaceHandle = items.textAt(kSpaceItem, kTextGroup);
    return true;
}

bool writeDimensionScaleData(const AcDbDimension* dimension, const DimensionScaleData& data)
{
    AcDbObjectId recordId;
    if (findRecord(dimension, recordId) != Acad::eOk)
        return false;
    AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForWrite);
    resbuf* chain = nullptr;
    if (record.openStatus() != Acad::eOk || record->rbChain(&chain) != Acad::eOk)
        return false;
    ResbufItems items(chain, 1);
    if (!isDimensionRecord(items))
        return false;
    items.setInt(kUnitItem, data.unit);
    items.setInt(kScaleItem, data.scale);
    if (items.has(kSpaceItem, kTextGroup))
        items.setText(kSpaceItem, data.spaceHandle);
    return record->setFromRbChain(*items.chain()) == Acad::eOk;
}

void setDimensionDrawSpace(const AcDbDimension* dimension, AcDbObjectId drawSpaceId)
{
    DimensionScaleData data;
    if (drawSpaceId.isNull()) {
        // Unlinked, it names no space: a copy of it must not join one. Its scale values stay.
        if (!readDimensionScaleData(dimension, data) || !data.hasSpace)
            return;
    } else {
        AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId, AcDb::kForRead);
        if (space.openStatus() != Acad::eOk)
            return;
        data.unit = space->unit();
        data.scale = space->scale();
    }
    data.spaceHandle = idToHandleString(drawSpaceId);
    writeDimensionScaleData(dimension, data);
}

bool readDimStyleRecord(const AcDbDimension* dimension)
{
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(styleOf(dimension), AcDb::kForRead);
    if (style.openStatus() != Acad::eOk)
        return false;
    const ResbufItems items = dimStyleRecordItems(style.object());
    if (items.size() == 0)
        return false;
    DimensionState& state = dimensionState();
    state.layer = items.idAt(kStyleLayerItem, kLayerGroup);
    state.keepExtLines = 0;
    for (const SettingItem& setting : kSettingItems)
        if (setting.apply != nullptr && items.has(setting.styleItem, setting.group))
            setting.apply(state, valueAt(items, setting.styleItem, setting.group));
    return true;
}

int readDimensionRecord(const AcDbDimension* dimension)
{
    AcDbObjectId recordId;
    const Acad::ErrorStatus found = findRecord(dimension, recordId);
    if (found == Acad::eKeyNotFound)
        return kDimensionRecordMissing;
    if (found != Acad::eOk)
        return kDimensionRecordUnreadable;
    const ResbufItems items = recordItems(dimension);
    if (!isDimensionRecord(items))
        return kDimensionRecordMissing;
    DimensionState& state = dimensionState();
    // A damaged record must not make the lengths divide by zero.
    state.unit = validDrawingUnit(items.intAt(kUnitItem, kIntGroup, 0));
    state.scale = validDrawingScale(items.intAt(kScaleItem, kIntGroup, 0));
    // Records without a handle hold their settings one item earlier.
    const bool hasHandle = items.has(kSpaceItem, kTextGroup);
    state.spaceHandle = items.textAt(kSpaceItem, kTextGroup);
    const int offset = kStyleSettingsOffset - (hasHandle ? 0 : 1);
    for (const SettingItem& setting : kSettingItems) {
        const int item = setting.styleItem + offset;
        if (setting.styleItem == kKeepExtLinesItem && item >= items.end())
            state.keepExtLines = 0;
        if (setting.apply == nullptr || !items.has(item, setting.group))
            continue;
        const double value = valueAt(items, item, setting.group);
        if (value != kTakeFromStyle)
            setting.apply(state, value);
    }
    return kDimensionRecordRead;
}

void removeDimensionRecord(const AcDbDimension* dimension)
{
    AcDbObjectPointer<AcDbDictionary> dictionary(dimension->extensionDictionary(), AcDb::kForWrite);
    AcDbObjectId recordId;
    if (dictionary.openStatus() != Acad::eOk || dictionary->getAt(kDimensionRecordKey, recordId) != Acad::eOk)
        return;
    AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForWrite);
    if (record.openStatus() == Acad::eOk)
        record->erase();
}

bool replaceDimensionRecord(AcDbObject* owner, const resbuf& items)
{
    if (owner->extensionDictionary().isNull() && owner->createExtensionDictionary() != Acad::eOk)
        return false;
    AcDbObjectPointer<AcDbDictionary> dictionary(owner->extensionDictionary(), AcDb::kForWrite);
    if (dictionary.openStatus() != Acad::eOk)
        return false;
    AcDbObjectPointer<AcDbXrecord> record;
    AcDbObjectId recordId;
    if (dictionary->getAt(kDimensionRecordKey, recordId) != Acad::eOk ||
        record.open(recordId, AcDb::kForWrite) != Acad::eOk) {
        record.create();
        if (dictionary->setAt(kDimensionRecordKey, record.object(), recordId) != Acad::eOk)
            return false;
    }
    dictionary.close();
    return record->setFromRbChain(items) == Acad::eOk;
}

bool writeDimensionRecord(AcDbDimension* dimension)
{
    const DimensionState& state = dimensionState();
    const double none = kTakeFromStyle;
    const int noneInt = static_cast<int>(kTakeFromStyle);
    resbuf* chain =
        acutBuildList(kTextGroup, L"Version 2.0", kIntGroup, state.unit, kIntGroup, state.scale, kTextGroup,
                      state.spaceHandle.GetString(), kRealGroup, none, kIntGroup, noneInt, kIntGroup, noneInt,
                      kIntGroup, noneInt, kIntGroup, noneInt, kRealGroup, none, kIntGroup, noneInt, kIntGroup, noneInt,
                      kIntGroup, noneInt, kIntGroup, noneInt, kIntGroup, noneInt, kIntGroup, noneInt, 0);
    const bool written = replaceDimensionRecord(dimension, *chain);
    acutRelRb(chain);
    if (!written)
        return false;

    AcDbObjectPointer<QZTRDrawSpace> space(handleStringToId(state.spaceHandle), AcDb::kForWrite);
    if (space.openStatus() == Acad::eOk)
        space->addEntity(dimension->objectId());
    return true;
}
