/*
 * Rescales one entity and keeps its record and its drawing space in step. setEntityScale opens the
 * entity and passes it to changeScale, which notes its drawing space and chooses the way by kind:
 * the system's own classes first, then texts, block references and dimensions. Each way answers
 * the old scale; when that differs from the new one, the entity is also taken out of the member
 * list of the space it named.
 */
#include "EntityScale.h"

#include "DimensionRecords.h"
#include "DrawSpaceMembership.h"
#include "DrawSpaceRecords.h"
#include "DrawingScale.h"
#include "QZTRDrawSpace.h"

#include "CommandNames.h"
#include "HandleText.h"
#include "LockedLayers.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbDimension.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"
#include "ge/AcGeMatrix3d.h"

#include <cmath>

namespace {

constexpr int kMillimetre = 1;
constexpr int kCentimetre = 10;

enum ScaleMode { kFollowsScale = 1, kDrawnInMillimetres = 2, kDrawnInCentimetres = 3, kDrawnInMetres = 4 };

// Millimetres, centimetres and metres per drawing unit of millimetres, centimetres and any other.
double unitConversion(int unit, double inMillimetres, double inCentimetres, double otherwise)
{
    return unit == kMillimetre ? inMillimetres : unit == kCentimetre ? inCentimetres : otherwise;
}

// The drawing space an entity names and the scale it had, whatever its kind; false for objects
// that are not scaled by the system.
bool changeScale(AcDbEntity* entity, int scale, AcDbObjectId& drawSpace, int& oldScale)
{
    // Read before anything is changed: unlinking below clears the reference, and setEntityScale
    // still needs the space to remove the entity from it.
    drawSpace = findDrawSpace(entity);
    if (getOwnScale(entity, oldScale)) {
        if (scale != oldScale)
            setOwnDrawSpace(entity, AcDbObjectId::kNull);
        setOwnScale(entity, scale);
        return true;
    }
    if (AcDbText::cast(entity) != nullptr)
        oldScale = setTextScale(entity, scale, true);
    else if (auto* block = AcDbBlockReference::cast(entity))
        oldScale = setBlockScale(block, scale, true);
    else if (auto* dimension = AcDbDimension::cast(entity))
        oldScale = setDimensionScale(dimension, scale, true);
    else
        return false;
    return true;
}

} // namespace

// The unit is 1 for millimetres and 10 for centimetres; any other value counts as metres. A block
// drawn in centimetres gets factor 10 in a millimetre drawing and 0.01 in a metre drawing. These
// conversions ignore both the scale and blockScale.
double getUnitFactor(int scale, int unit, int scaleMode, double blockScale)
{
    switch (scaleMode) {
    case kFollowsScale:
        return isModelSpaceActive() ? blockScale * paperToDrawing(scale, unit) : blockScale;
    case kDrawnInMillimetres:
        return unitConversion(unit, 1.0, 0.1, 0.001);
    case kDrawnInCentimetres:
        return unitConversion(unit, 10.0, 1.0, 0.01);
    case kDrawnInMetres:
        return unitConversion(unit, 1000.0, 100.0, 1.0);
    default:
        return blockScale;
    }
}

void setBlockScaleFactor(AcDbBlockReference* block, double factor)
{
    // The sign is dropped here so that a mirrored reference stays mirrored: with an X factor of -2
    // and a wanted factor of 5 it is scaled by 2.5 and ends at -5.
    const double current = std::fabs(block->scaleFactors().sx);
    // A damaged reference of scale 0 cannot be scaled back to any size.
    if (current > 0.0 && factor > 0.0)
        block->transformBy(AcGeMatrix3d::scaling(factor / current, block->position()));
}

int setTextScale(AcDbEntity* text, int scale, bool unlink)
{
    TextXData data;
    auto* host = AcDbText::cast(text);
    if (host == nullptr || !readTextXData(text, data))
        return 1;
    // Sized relative to its present height: a text of height 5 recorded at 1:50 gets 5 * 25 / 50 =
    // 2.5 at 1:25.
    host->setHeight(host->height() * scale / validDrawingScale(data.scale));
    // Without unlink, or at an unchanged scale, the space named in the record is written back as
    // it was.
    const AcDbObjectId space = unlink && scale != data.scale ? AcDbObjectId::kNull : handleStringToId(data.spaceHandle);
    setTextXData(text, scale, data.unit, space);
    return data.scale;
}

int setBlockScale(AcDbBlockReference* block, int scale, bool unlink)
{
    BlockXData data;
    if (!readBlockXData(block, data))
        return 1;
    // Unlike a text, the block is sized from its record, so its present size has no influence on
    // the result.
    setBlockScaleFactor(block, getUnitFactor(scale, data.unit, data.scaleMode, data.blockScale));
    const AcDbObjectId space = unlink && scale != data.scale ? AcDbObjectId::kNull : handleStringToId(data.spaceHandle);
    setBlockXData(block, scale, data.unit, data.scaleMode, data.blockScale, space);
    return data.scale;
}

int setDimensionScale(AcDbDimension* dimension, int scale, bool unlink)
{
    DimensionScaleData data;
    if (!readDimensionScaleData(dimension, data))
        return 1;
    // Kept aside because the record is overwritten with the new scale before it is written.
    const int oldScale = data.scale;
    data.scale = scale;
    if (unlink && scale != oldScale)
        data.spaceHandle = idToHandleString(AcDbObjectId::kNull);
    writeDimensionScaleData(dimension, data);
    return oldScale;
}

bool setEntityScale(AcDbObjectId id, int scale)
{
    AcDbObjectId drawSpace;
    int oldScale = 1;
    {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        if (entity.openStatus() != Acad::eOk || !changeScale(entity.object(), scale, drawSpace, oldScale))
            return false;
        // Its own layer again: marked modified, so that its reactors and the dimension rebuild react.
        entity->setLayer(entity->layerId(), true, false);
    }
    // An unchanged scale leaves the entity a member of its drawing space.
    if (scale == oldScale)
        return true;
    AcDbObjectPointer<QZTRDrawSpace> space(drawSpace, AcDb::kForWrite, false, kFollowOnLockedLayer);
    // A space that does not open, such as a null id, is passed over; the entity has its new scale
    // by then, so the answer is still true.
    if (space.openStatus() == Acad::eOk)
        space->removeEntity(id);
    return true;
}
