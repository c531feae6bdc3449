#include "OtherDrawingClones.h"

#include "DrawSpaceMembership.h"

#include "LockedLayers.h"

#include "db/AcDbEntity.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"

namespace {

bool cloningFromOtherDrawing = false;

bool isFromOtherDrawing(AcDbDatabase* to, const AcDbIdMapping& idMap)
{
    AcDbDatabase* from = nullptr;
    idMap.origDb(from);
    return from != nullptr && from != to;
}

// The handle in the copy's record named an object of the drawing it came from; a dimension then
// adapts to the record it has.
void forgetDrawSpace(AcDbObjectId copyId)
{
    AcDbObjectPointer<AcDbEntity> entity(copyId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (entity.openStatus() == Acad::eOk)
        setRecordDrawSpace(entity.object(), AcDbObjectId::kNull);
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

void OtherDrawingClones::abortDeepClone(AcDbIdMapping&)
{
    cloningFromOtherDrawing = false;
}

// Only once the ids are translated are a copy's records its own: before, a dimension's record is
// found through the extension dictionary of the object it was copied from.
void OtherDrawingClones::endDeepClone(AcDbIdMapping& idMap)
{
    cloningFromOtherDrawing = false;
    AcDbDatabase* to = nullptr;
    idMap.destDb(to);
    if (!isFromOtherDrawing(to, idMap))
        return;
    for (int i = 0; i < idMap.numPairs(); ++i)
        if (const AcDbIdPair& pair = idMap.pairAt(i); pair.isCloned())
            forgetDrawSpace(pair.value());
}

bool isCloningFromOtherDrawing()
{
    return cloningFromOtherDrawing;
}
