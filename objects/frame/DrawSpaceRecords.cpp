/*
 * Stores scale, unit and drawing space handle of host texts and block references as extended data,
 * and reads them back. Readers accept a record only if its scale items stand at fixed positions
 * with the expected group codes; the handle may be absent. Writers replace the whole record, so a
 * caller that changes one value must first read the others and pass them back.
 */
#include "DrawSpaceRecords.h"

#include "ResbufItems.h"

#include "HandleText.h"

#include "db/AcDbEntity.h"
#include "db/AcDbRegAppTable.h"

namespace {

constexpr int kAppGroup = 1001;
constexpr int kTextGroup = 1000;
constexpr int kRealGroup = 1040;
constexpr int kLongGroup = 1071;

// Both records: the application as item 0, the scale items after it, the handle last.
constexpr int kTextScaleItem = 1;
// These positions must match the order in which setTextXData and setBlockXData build their lists;
// changing one side alone makes the readers refuse the record or mix up values.
constexpr int kTextUnitItem = 2;
constexpr int kTextSpaceItem = 3;
constexpr int kBlockModeItem = 1;
constexpr int kBlockScaleItem = 2;
constexpr int kBlockDrawingScaleItem = 3;
constexpr int kBlockUnitItem = 4;
constexpr int kBlockSpaceItem = 5;

bool replaceXData(AcDbEntity* entity, const wchar_t* app, resbuf* chain)
{
    // The application name has to be registered before setXData accepts data under it; registering
    // it again does no harm.
    acdbRegApp(app);
    entity->setXData(chain);
    // The entity keeps its own copy, so the chain is released here and callers must not use it
    // afterwards.
    acutRelRb(chain);
    return true;
}

} // namespace

bool readTextXData(const AcDbEntity* text, TextXData& data)
{
    const ResbufItems items(text->xData(kTextXDataApp));
    // A record that fails this check leaves data untouched.
    if (!items.has(kTextScaleItem, kLongGroup) || !items.has(kTextUnitItem, kLongGroup))
        return false;
    data.scale = items.intAt(kTextScaleItem, kLongGroup, 1);
    data.unit = items.intAt(kTextUnitItem, kLongGroup, 1);
    data.hasSpace = items.has(kTextSpaceItem, kTextGroup);
    data.spaceHandle = items.textAt(kTextSpaceItem, kTextGroup);
    return true;
}

bool readBlockXData(const AcDbEntity* block, BlockXData& data)
{
    const ResbufItems items(block->xData(kBlockXDataApp));
    if (!items.has(kBlockModeItem, kLongGroup) || !items.has(kBlockScaleItem, kRealGroup) ||
        !items.has(kBlockDrawingScaleItem, kLongGroup) || !items.has(kBlockUnitItem, kLongGroup))
        return false;
    data.scaleMode = items.intAt(kBlockModeItem, kLongGroup, 0);
    data.blockScale = items.realAt(kBlockScaleItem, kRealGroup, 1.0);
    data.scale = items.intAt(kBlockDrawingScaleItem, kLongGroup, 1);
    data.unit = items.intAt(kBlockUnitItem, kLongGroup, 1);
    data.hasSpace = items.has(kBlockSpaceItem, kTextGroup);
    data.spaceHandle = items.textAt(kBlockSpaceItem, kTextGroup);
    return true;
}

AcDbObjectId getTextDrawSpace(const AcDbEntity* text)
{
    TextXData data;
    return readTextXData(text, data) && data.hasSpace ? handleStringToId(data.spaceHandle) : AcDbObjectId::kNull;
}

AcDbObjectId getBlockDrawSpace(const AcDbEntity* block)
{
    BlockXData data;
    return readBlockXData(block, data) && data.hasSpace ? handleStringToId(data.spaceHandle) : AcDbObjectId::kNull;
}

bool setTextXData(AcDbEntity* text, int scale, int unit, AcDbObjectId drawSpaceId)
{
    const CString handle = idToHandleString(drawSpaceId);
    // Scale 50, unit 10 and handle 2A give the application name, 50, 10 and 2A as items 0 to 3;
    // the closing 0 ends the argument list.
    return replaceXData(text, kTextXDataApp,
                        acutBuildList(kAppGroup, kTextXDataApp, kLongGroup, scale, kLongGroup, unit, kTextGroup,
                                      handle.GetString(), 0));
}

bool setBlockXData(AcDbEntity* block, int scale, int unit, int scaleMode, double blockScale, AcDbObjectId drawSpaceId)
{
    const CString handle = idToHandleString(drawSpaceId);
    // The list order differs from the parameter order: mode and block scale come before the
    // drawing scale and unit.
    return replaceXData(block, kBlockXDataApp,
                        acutBuildList(kAppGroup, kBlockXDataApp, kLongGroup, scaleMode, kRealGroup, blockScale,
                                      kLongGroup, scale, kLongGroup, unit, kTextGroup, handle.GetString(), 0));
}
