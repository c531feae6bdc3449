/*
 * Reads, merges and rewrites the record in a dimension's extension dictionary. For display,
 * effectiveValue fills values_ from the style and then lays the dimension's own values over them.
 * For a change, setValue and setUnit load the record with its -1 entries intact, replace one
 * member and have writeRecord store the whole again. writeRecord also brings the membership in a
 * drawing space, the overall scale and the arrows of the dimension into line with the record. All
 * reads share the same members, so each one replaces what the one before left there.
 */
#include "KOBAR_DimRecord.h"

#include "KOBAR_DimStyleData.h"

#include "DimensionRecords.h"
#include "QZTRDrawSpace.h"
#include "ResbufItems.h"

#include "HandleText.h"
#include "RealComparisons.h"

#include "ap/AcAxDocLock.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbDimension.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdint>

namespace {

constexpr int kTextGroup = 1;
constexpr int kRealGroup = 40;
constexpr int kIntGroup = 90;
// Items count from 1, and item 1 is the version text. Item 4 is the drawing space's handle or, in
// the short form, already the first value.
constexpr int kUnitItem = 2;
constexpr int kScaleItem = 3;
constexpr int kSpaceItem = 4;
constexpr double kTakeFromStyle = -1.0;
constexpr const wchar_t* kRecordVersion = L"Version 2.0";

constexpr int kArrowSmallDot = 0;
constexpr int kArrowOblique = 1;
constexpr int kArrowClosedFilled = 2;
constexpr double kSmallDotFactor = 4.0;

bool isReal(int index)
{
    // Must agree with the group codes in writeRecord: only these two values are written as reals,
    // the other ten as integers.
    return index == static_cast<int>(DimValue12::kLeex) || index == static_cast<int>(DimValue12::kAsz);
}

double itemValue(const ResbufItems& items, int item, int index, bool& present)
{
    // The 16-bit cast below restores the sign: a stored 65535 becomes -1, which means the style's
    // value.
    const int group = isReal(index) ? kRealGroup : kIntGroup;
    // Needed because a missing item also reads as 0, which is a valid value.
    present = items.has(item, group);
    // Integers of the record are 16-bit values.
    return group == kRealGroup ? items.realAt(item, group, 0.0)
                               : static_cast<std::int16_t>(items.intAt(item, group, 0));
}

// The record's items, the first numbered 1; none without dictionary or record.
ResbufItems recordOf(AcDbObjectId ownerDictionaryId)
{
    // Stays null when the dictionary or the record cannot be opened, which gives an empty item
    // list rather than an error.
    resbuf* chain = nullptr;
    AcDbObjectPointer<AcDbDictionary> dictionary(ownerDictionaryId, AcDb::kForRead);
    AcDbObjectId recordId;
    if (dictionary.openStatus() == Acad::eOk && dictionary->getAt(kDimensionRecordKey, recordId) == Acad::eOk) {
        AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForRead);
        if (record.openStatus() == Acad::eOk)
            record->rbChain(&chain);
    }
    return ResbufItems(chain, 1);
}

} // namespace

bool KOBAR_DimRecord::readItems(bool overridesOnly)
{
    AcDbObjectId dictionaryId;
    {
        // Only the dictionary's id is needed, so the inner block closes the dimension before the
        // dictionary is opened.
        AcDbObjectPointer<AcDbDimension> dimension(dimensionId_, AcDb::kForRead);
        if (dimension.openStatus() != Acad::eOk)
            return false;
        dictionaryId = dimension->extensionDictionary();
    }
    if (dictionaryId.isNull())
        return false;
    const ResbufItems items = recordOf(dictionaryId);
    // Without unit and scale it is not taken for a valid record, and the members keep what they
    // held.
    if (!items.has(kUnitItem, kIntGroup) || !items.has(kScaleItem, kIntGroup))
        return false;
    unit_ = static_cast<std::int16_t>(items.intAt(kUnitItem, kIntGroup, 1));
    scale_ = static_cast<std::int16_t>(items.intAt(kScaleItem, kIntGroup, 1));
    // The short form has no handle: its values start one item earlier.
    const bool hasHandle = items.has(kSpaceItem, kTextGroup);
    spaceHandle_ = hasHandle ? items.textAt(kSpaceItem, kTextGroup) : idToHandleString(AcDbObjectId::kNull);
    // The twelve values are items 5 to 16 with a handle and items 4 to 15 without one.
    const int first = hasHandle ? kSpaceItem + 1 : kSpaceItem;
    for (int index = 0; index < kDimValueCount; ++index) {
        bool present = false;
        const double value = itemValue(items, first + index, index, present);
        // A record that ends early is no failure. A full read marks the missing value as the
        // style's; an overlay leaves the style's value already in place.
        if (!present) {
            if (!overridesOnly)
                values_[index] = kTakeFromStyle;
            continue;
        }
        // In an overlay -1 overrides nothing: over a style value of 3 it leaves 3, while a stored
        // 0 replaces it.
        if (!overridesOnly || value != kTakeFromStyle)
            values_[index] = value;
    }
    return true;
}

bool KOBAR_DimRecord::readRecord() { return readItems(false); }

bool KOBAR_DimRecord::readOverrides() { return readItems(true); }

bool KOBAR_DimRecord::readStyleItems()
{
    // Copied out so that the dimension is closed again before the style's record is read.
    AcDbObjectId styleId;
    {
        AcDbObjectPointer<AcDbDimension> dimension(dimensionId_, AcDb::kForRead);
        if (dimension.openStatus() != Acad::eOk)
            return false;
        styleId = dimension->dimensionStyle();
    }
    KOBAR_DimStyleData style;
    if (!style.readStyleRecord(styleId))
        return false;
    // The order must be that of DimValue12, since values_ is indexed by it and nothing else ties a
    // number to its name.
    const double values[kDimValueCount] = {style.dimLeex, static_cast<double>(style.dimCunit), static_cast<double>(style.dimUmod),
                                           static_cast<double>(style.dimAtype), static_cast<double>(style.dimClra), style.dimAsz,
                                           static_cast<double>(style.dimSup), static_cast<double>(style.dimRnd),
                                           static_cast<double>(style.dimDec), static_cast<double>(style.dimZin),
                                           static_cast<double>(style.dimZbm), static_cast<double>(style.dimHmod)};
    std::copy(std::begin(values), std::end(values), values_);
    return true;
}

bool KOBAR_DimRecord::effectiveValue(DimValue12 which, double& value)
{
    // The order matters: the style fills all twelve values first, then the overrides replace some.
    // The other way round the style would hide every override.
    if (!readStyleItems() || !readOverrides())
        return false;
    value = values_[static_cast<int>(which)];
    return true;
}

bool KOBAR_DimRecord::scale(int& value)
{
    if (!readRecord())
        return false;
    value = scale_;
    return true;
}

bool KOBAR_DimRecord::unit(int& value)
{
    if (!readRecord())
        return false;
    value = unit_;
    return true;
}

bool KOBAR_DimRecord::setValue(DimValue12 which, double value)
{
    // Loads unit, scale, handle and the other eleven values, which writeRecord stores again along
    // with the new one. The full read keeps their -1 entries; after an overlay the style's values
    // would be written as overrides.
    if (!readRecord())
        return false;
    // A value of -1 removes the override, and the style's value holds again.
    values_[static_cast<int>(which)] = value;
    return writeRecord();
}

bool KOBAR_DimRecord::setUnit(int value)
{
    if (!readRecord())
        return false;
    // The unit also changes the overall scale: at scale 50 a change from 10 to 1000 takes it from
    // 5 to 0.05.
    unit_ = value;
    return writeRecord();
}

bool KOBAR_DimRecord::writeRecord()
{
    // Declared before the dimension, so the lock is released only after the dimension is closed.
    AcAxDocLock lock(dimensionId_);
    if (lock.lockStatus() != Acad::eOk)
        return false;
    // The dimension is held for write from the start, so that the record and the dimension's
    // scale and arrows change together or not at all.
    AcDbObjectPointer<AcDbDimension> dimension(dimensionId_, AcDb::kForWrite);
    if (dimension.openStatus() != Acad::eOk)
        return false;
    // The cast keeps the fraction: 50 / 1000 is 0.05, where integers would give 0.
    const double overallScale = static_cast<double>(scale_) / unit_;
    // A dimension drawn at another scale than its drawing space's is no longer one of its members.
    const bool leavesSpace = !isEqualDouble(dimension->dimscale(), overallScale);
    // Resolved before the handle is cleared below, because the space must still be found to remove
    // the dimension from it.
    const AcDbObjectId spaceId = handleStringToId(spaceHandle_);
    if (leavesSpace)
        spaceHandle_ = idToHandleString(AcDbObjectId::kNull);
    const auto i = [this](DimValue12 which) { return static_cast<int>(values_[static_cast<int>(which)]); };
    const auto r = [this](DimValue12 which) { return values_[static_cast<int>(which)]; };
    // acutBuildList takes untyped arguments, so each group code needs a value of its type: text
    // for 1, double for 40, integer for 90. The closing 0 ends the list. The values follow the
    // order of DimValue12, on which readItems relies.
    resbuf* chain = acutBuildList(
        kTextGroup, kRecordVersion, kIntGroup, unit_, kIntGroup, scale_, kTextGroup, spaceHandle_.GetString(), kRealGroup,
        r(DimValue12::kLeex), kIntGroup, i(DimValue12::kCunit), kIntGroup, i(DimValue12::kUmod), kIntGroup,
        i(DimValue12::kAtype), kIntGroup, i(DimValue12::kClra), kRealGroup, r(DimValue12::kAsz), kIntGroup,
        i(DimValue12::kSup), kIntGroup, i(DimValue12::kRnd), kIntGroup, i(DimValue12::kDec), kIntGroup,
        i(DimValue12::kZin), kIntGroup, i(DimValue12::kZbm), kIntGroup, i(DimValue12::kHmod), 0);
    const bool written = replaceDimensionRecord(dimension.object(), *chain);
    // Released before the result is looked at, so that a failed write frees the list as well.
    acutRelRb(chain);
    if (!written)
        return false;
    // Done only once the record is stored, so a failed write leaves the membership alone. A space
    // that cannot be opened does not stop the rest.
    if (leavesSpace) {
        AcDbObjectPointer<QZTRDrawSpace> space(spaceId, AcDb::kForWrite);
        if (space.openStatus() == Acad::eOk)
            space->removeEntity(dimensionId_);
    }

    // Must come after the comparison above, which needs the old scale.
    dimension->setDimscale(overallScale);
    double arrowSize = r(DimValue12::kAsz);
    if (arrowSize == kTakeFromStyle)
        arrowSize = dimension->dimasz();
    // A type of -1 leaves arrow block and arrow size as they are.
    switch (i(DimValue12::kAtype)) {
    case static_cast<int>(kTakeFromStyle):
        break;
    case kArrowSmallDot:
        dimension->setDimblk(L"_small");
        // A stored size of 2 is set as 8 for the small dot.
        dimension->setDimasz(kSmallDotFactor * arrowSize);
        break;
    case kArrowOblique:
        dimension->setDimblk(L"_oblique");
        // A stored size of 2 is set as about 1.41 for the oblique stroke.
        dimension->setDimasz(std::sqrt(2.0) * arrowSize / 2.0);
        break;
    case kArrowClosedFilled:
        dimension->setDimblk(L"");
        dimension->setDimasz(arrowSize);
        break;
    default:
        // Any other type, such as 3, the last one the palette offers, draws no arrow.
        dimension->setDimblk(L"_none");
        dimension->setDimasz(0.0);
        break;
    }
    return true;
}
