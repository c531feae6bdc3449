#pragma once
// The block definitions that BLOCK, WBLOCK and INSERT work with.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

#include <string>

class AcDbDatabase;
class AcDbIdMapping;

// The block of that name; null when the drawing has none.
AcDbObjectId blockNamed(AcDbDatabase* database, const std::wstring& name);
// Whether the entity is, or holds at any depth, a reference to the block: a block made of it
// would hold itself.
bool referencesBlock(AcDbObjectId entityId, AcDbObjectId blockId);
// A reference to the block at the point (world coordinates), as the block's entities lay when it
// was made, in the current space. Its id; null when it could not be added.
AcDbObjectId addBlockReference(const AcGePoint3d& position, AcDbObjectId blockId);
// The sources that a clone of the map took and those that declined.
struct CloneOutcome {
    AcDbObjectIdArray taken;
    int declined = 0;
};
CloneOutcome cloneOutcome(const AcDbObjectIdArray& sources, const AcDbIdMapping& idMap);
