/*
 * Swaps an entity's colour for red and back, keeping the former colour in the entity's extended
 * data in between. markUnlabelled reads the record first, and that record together with the
 * present colour decides whether anything has to be written. Records of both layouts are read, but
 * only the six-item one is written. The write open is requested only when a change is due, so an
 * entity already in the right state is left alone.
 */
#include "UnlabelledColour.h"

#include "db/AcDbEntity.h"
#include "db/AcDbRegAppTable.h"
#include "db/resbuf.h"

#include <optional>
#include <vector>

namespace {

constexpr const wchar_t* kRecordApplication = L"KOBAR_InfoUI";
constexpr short kXDataApplication = 1001;
constexpr short kXDataString = 1000;
constexpr short kXDataInteger16 = 1070;
constexpr short kXDataInteger32 = 1071;
constexpr Adesk::UInt16 kColourRed = 1;

// The record, after the application's name. Version 1 is the colour index alone. Version 2: the
// version, the colour method, the index, the RGB value (0x00RRGGBB), the colour's and the
// book's name (empty without).
constexpr int kRecordVersion = 2;
// Counts of items without the application name; together with the first item's type they tell the
// two layouts apart.
constexpr size_t kFirstVersionItems = 1;
constexpr size_t kRecordItems = 6;

// What the entity's record holds: nothing, a colour, or a record this code cannot read (which
// stays as it is).
struct Record {
    // True with no colour means the record could not be read: it is neither overwritten nor used
    // to restore.
    bool present = false;
    std::optional<AcCmColor> colour;
};

std::optional<AcCmColor> colourOfIndex(int index)
{
    AcCmColor colour;
    // A negative index must be stopped before the cast, which would turn -1 into 65535. ByBlock
    // (0) and ByLayer (256) also come back this way.
    if (index < 0 || colour.setColorIndex(static_cast<Adesk::UInt16>(index)) != Acad::eOk)
        return std::nullopt;
    return colour;
}

// Needs exactly kRecordItems items, which recordOf checks beforehand. An unexpected type or colour
// method yields no colour.
std::optional<AcCmColor> colourOfRecord(const std::vector<const resbuf*>& items)
{
    const short codes[kRecordItems] = {kXDataInteger16, kXDataInteger16, kXDataInteger16,
                                       kXDataInteger32, kXDataString,    kXDataString};
    for (size_t i = 0; i < kRecordItems; ++i)
        if (items[i]->restype != codes[i])
            return std::nullopt;
    const int method = items[1]->resval.rint;
    if (method != AcCmEntityColor::kByColor)
        return method == AcCmEntityColor::kByLayer || method == AcCmEntityColor::kByBlock ||
                       method == AcCmEntityColor::kByACI
                   ? colourOfIndex(items[2]->resval.rint)
                   : std::nullopt;
    const auto rgb = static_cast<Adesk::UInt32>(items[3]->resval.rlong);
    AcCmColor colour;
    // The casts keep the low byte of each shift: 0x0A141E gives red 10, green 20 and blue 30.
    colour.setRGB(static_cast<Adesk::UInt8>(rgb >> 16), static_cast<Adesk::UInt8>(rgb >> 8),
                  static_cast<Adesk::UInt8>(rgb));
    colour.setNames(items[4]->resval.rstring, items[5]->resval.rstring);
    return colour;
}

Record recordOf(const AcDbEntity& entity)
{
    resbuf* xdata = entity.xData(kRecordApplication);
    std::vector<const resbuf*> items;
    for (const resbuf* item = xdata; item != nullptr; item = item->rbnext)
        if (item->restype != kXDataApplication)
            items.push_back(item);
    Record record{xdata != nullptr, std::nullopt};
    if (items.size() == kFirstVersionItems && items[0]->restype == kXDataInteger16)
        record.colour = colourOfIndex(items[0]->resval.rint);
    else if (items.size() == kRecordItems && items[0]->restype == kXDataInteger16 &&
             items[0]->resval.rint == kRecordVersion)
        record.colour = colourOfRecord(items);
    // The items point into this chain, so the colour has to be built before it is released.
    acutRelRb(xdata);
    return record;
}

// The colour as the record files it; none removes the record (the application's name alone).
void setRecord(AcDbEntity& entity, const std::optional<AcCmColor>& colour)
{
    // Extended data is accepted only under a registered application name, so this comes before
    // setXData.
    acdbRegApp(kRecordApplication);
    resbuf* record = nullptr;
    if (colour) {
        const Adesk::Int32 rgb = colour->isByColor() ? static_cast<Adesk::Int32>(colour->getRGB()) : 0;
        // The list is read as pairs of type and value up to the closing 0. A true colour files
        // index 0 and its RGB value, any other its index and RGB 0.
        record = acutBuildList(kXDataApplication, kRecordApplication, kXDataInteger16, kRecordVersion,
                               kXDataInteger16, static_cast<int>(colour->colorMethod()), kXDataInteger16,
                               colour->isByColor() ? 0 : static_cast<int>(colour->colorIndex()), kXDataInteger32,
                               rgb, kXDataString, colour->hasColorName() ? colour->colorName() : L"",
                               kXDataString, colour->hasBookName() ? colour->bookName() : L"", 0);
    } else {
        record = acutBuildList(kXDataApplication, kRecordApplication, 0);
    }
    entity.setXData(record);
    acutRelRb(record);
}

AcCmColor red()
{
    AcCmColor colour;
    colour.setColorIndex(kColourRed);
    return colour;
}

} // namespace

bool markUnlabelled(AcDbEntity& entity, bool labelled)
{
    const Record former = recordOf(entity);
    if (labelled) {
        // Without a readable colour the entity keeps both its present colour and its record.
        if (former.colour && entity.upgradeOpen() == Acad::eOk) {
            entity.setColor(*former.colour);
            // Removing the record lets a later check file whatever colour the entity has by then.
            setRecord(entity, std::nullopt);
        }
        return false;
    }
    // An entity that has a record and is already red needs no write. One recoloured since turns
    // red again, but its first record stays.
    if ((!former.present || !(entity.color() == red())) && entity.upgradeOpen() == Acad::eOk) {
        // The colour must be filed before red is set, or red itself would be recorded as the
        // former colour.
        if (!former.present)
            setRecord(entity, entity.color());
        entity.setColor(red());
    }
    return true;
}
