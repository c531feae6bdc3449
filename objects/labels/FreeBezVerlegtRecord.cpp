/*
 * Stores a label's own values as an xrecord in a dictionary and reads them back in either of two
 * layouts. Reading turns the record into items that are looked up by number and group code, so a
 * missing item leaves the default of the data struct. Writing puts the values out in the order in
 * which CurrentItem numbers them, so the list and the enum have to change together. The layouts
 * are told apart by the group of one item; the version item is written but not compared here.
 */
#include "FreeBezVerlegtRecord.h"

#include "ResbufItems.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"

#include <cwchar>

namespace {

constexpr int kTextGroup = 1;
constexpr int kRealGroup = 40;
constexpr int kIntGroup = 90;
constexpr int kIdGroup = 330;
// The layout version the record names in its first item.
constexpr const wchar_t* kLayoutVersion = L"2";

// Items of the current layout; the first item is number 1.
enum CurrentItem { kPiecesItem = 2, kTotalItem, kUnitItem, kScaleItem, kRotationItem, kMemoItem, kGridItem,
                   kMultiItem, kDrawSpaceItem };
// The earlier layout has a remark where the current one has the rotation, and no drawing space.
enum OldItem { kOldMemoItem = 6, kOldGridItem, kOldMultiItem };

// A dictionary that does not open, a missing entry and a record that does not open all leave the
// chain null, so the callers end up with the defaults.
ResbufItems recordItems(AcDbObjectId dictionaryId)
{
    resbuf* chain = nullptr;
    AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
    AcDbObjectId recordId;
    if (dictionary.openStatus() == Acad::eOk && dictionary->getAt(kFreeBezVerlegtEntry, recordId) == Acad::eOk) {
        AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForRead);
        if (record.openStatus() == Acad::eOk)
            record->rbChain(&chain);
    }
    return ResbufItems(chain, 1);
}

bool isOldLayout(const ResbufItems& items)
{
    // Item 6 is the remark, a text, in the earlier layout and the rotation, a real, in the current
    // one. A record without items is not old and reads as the current layout.
    return items.has(kOldMemoItem, kTextGroup);
}

FreeBezVerlegtData currentLayout(const ResbufItems& items)
{
    FreeBezVerlegtData data;
    data.pieces = items.intAt(kPiecesItem, kIntGroup, data.pieces);
    data.total = items.intAt(kTotalItem, kIntGroup, data.total);
    data.unit = items.intAt(kUnitItem, kIntGroup, data.unit);
    data.scale = items.intAt(kScaleItem, kIntGroup, data.scale);
    data.rotation = items.realAt(kRotationItem, kRealGroup, data.rotation);
    data.memo = items.textAt(kMemoItem, kTextGroup, data.memo);
    data.grid = items.intAt(kGridItem, kIntGroup, data.grid);
    data.multi = items.intAt(kMultiItem, kIntGroup, data.multi);
    data.drawSpace = items.idAt(kDrawSpaceItem, kIdGroup);
    return data;
}

// The earlier layout kept the spacing as a decimal text or as a number.
int oldGrid(const ResbufItems& items)
{
    // wcstol stops at the first character that does not belong to the number, so "150" and "150.5"
    // both give 150; a text that does not begin with a number gives 0.
    if (items.has(kOldGridItem, kTextGroup))
        return static_cast<int>(std::wcstol(items.textAt(kOldGridItem, kTextGroup).GetString(), nullptr, 10));
    return items.intAt(kOldGridItem, kIntGroup, 0);
}

} // namespace

FreeBezVerlegtData readFreeBezVerlegt(AcDbObjectId dictionaryId)
{
    return currentLayout(recordItems(dictionaryId));
}

FreeBezVerlegtData readOldFreeBezVerlegt(AcDbObjectId dictionaryId)
{
    const ResbufItems items = recordItems(dictionaryId);
    if (!isOldLayout(items))
        return currentLayout(items);
    FreeBezVerlegtData data;
    data.pieces = items.intAt(kPiecesItem, kIntGroup, data.pieces);
    data.total = items.intAt(kTotalItem, kIntGroup, data.total);
    data.unit = items.intAt(kUnitItem, kIntGroup, data.unit);
    data.scale = items.intAt(kScaleItem, kIntGroup, data.scale);
    data.memo = items.textAt(kOldMemoItem, kTextGroup);
    data.grid = oldGrid(items);
    data.multi = items.intAt(kOldMultiItem, kIntGroup, data.multi);
    return data;
}

Acad::ErrorStatus writeFreeBezVerlegt(AcDbObjectId dictionaryId, const FreeBezVerlegtData& data)
{
    // Opened for write because a missing record is added to it below.
    AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
    if (dictionary.openStatus() != Acad::eOk)
        return dictionary.openStatus();
    resbuf* chain = acutBuildList(kTextGroup, kLayoutVersion, kIntGroup, data.pieces, kIntGroup, data.total, kIntGroup,
                                  data.unit, kIntGroup, data.scale, kRealGroup, data.rotation, kTextGroup,
                                  data.memo.GetString(), kIntGroup, data.grid, kIntGroup, data.multi, 0);
    if (!data.drawSpace.isNull()) {
        // The id goes to the tail of the chain and so becomes item 10, the number of
        // kDrawSpaceItem. With a null id the item is left out.
        resbuf* last = chain;
        while (last->rbnext != nullptr)
            last = last->rbnext;
        ads_name name;
        acdbGetAdsName(name, data.drawSpace);
        last->rbnext = acutBuildList(kIdGroup, name, 0);
    }
    AcDbObjectId recordId;
    AcDbObjectPointer<AcDbXrecord> record;
    Acad::ErrorStatus status = Acad::eOk;
    // An entry that is missing or does not open for write as an xrecord leads to a new record
    // under the same key.
    if (dictionary->getAt(kFreeBezVerlegtEntry, recordId) != Acad::eOk ||
        record.open(recordId, AcDb::kForWrite) != Acad::eOk) {
        record.create();
        status = dictionary->setAt(kFreeBezVerlegtEntry, record.object(), recordId);
    }
    if (status == Acad::eOk)
        status = record->setFromRbChain(*chain);
    // Released on success and on failure alike, since setFromRbChain copies the values.
    acutRelRb(chain);
    return status;
}
