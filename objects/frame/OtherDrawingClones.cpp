#include "OtherDrawingClones.h"

#include "DimensionRecords.h"
#include "DrawSpaceRecords.h"

#include "HandleText.h"
#include "LockedLayers.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbDimension.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"

namespace {

bool cloningFromOtherDrawing = false;

bool isFromOtherDrawing(AcDbDatabase* to, const AcDbIdMapping& idMap)
{
    AcDbDatabase* from = nullptr;
    idMap.origDb(from);
    return from != nullptr && from != to;
}

// The handle in the copy's record named an object of the drawing it came from.
void forgetDrawSpace(AcDbObjectId copyId)
{
    AcDbObjectPointer<AcDbEntity> entity(copyId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (entity.openStatus() != Acad::eOk)
        return;
    if (AcDbText::cast(entity.object()) != nullptr) {
        TextXData data;
        if (readTextXData(entity.object(), data) && data.hasSpace)
            setTextXData(entity.object(), data.scale, data.unit, AcDbObjectId::kNull);
    } else if (AcDbBlockReference::cast(entity.object()) != nullptr) {
        BlockXData data;
        if (readBlockXData(entity.object(), data) && data.hasSpace)
            setBlockXData(entity.object(), data.scale, data.unit, data.scaleMode, data.blockScale,
                          AcDbObjectId::kNull);
    } else if (const auto* dimension = AcDbDimension::cast(entity.object())) {
        DimensionScaleData data;
        if (readDimensionScaleData(dimension, data) && data.hasSpace) {
            data.spaceHandle = idToHandleString(AcDbObjectId::kNull);
            writeDimensionScaleData(dimension, data);
        }
    }
}

} // namespace

OtherDrawingClones::OtherDrawingClones()
{
    acrxEvent->addReactor(this);
}

OtherDrawingClones::~OtherDrawingClones()
{
    acrxEvent->removeReactor(this);
    cloningFromOtherDrawing = false;
}

void OtherDrawingClones::beginDeepClone(AcDbDatabase* to, AcDbIdMapping& idMap)
{
    cloningFromOtherDrawing = isFromOtherDrawing(to, idMap);
}

void OtherDrawingClones::beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus*)
{
    AcDbDatabase* to = nullptr;
    idMap.destDb(to);
    if (!isFromOtherDrawing(to, idMap))
        return;
    for (int i = 0; i < idMap.numPairs(); ++i)
        if (const AcDbIdPair& pair = idMap.pairAt(i); pair.isCloned())
            forgetDrawSpace(pair.value());
}

void OtherDrawingClones::abortDeepClone(AcDbIdMapping&)
{
    cloningFromOtherDrawing = false;
}

void OtherDrawingClones::endDeepClone(AcDbIdMapping&)
{
    cloningFromOtherDrawing = false;
}

bool isCloningFromOtherDrawing()
{
    return cloningFromOtherDrawing;
}
