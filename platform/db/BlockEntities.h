#pragma once
#include "db/AcDb.h"
#include "db/AcDbObjectId.h"

#include <functional>

class AcDbEntity;

// Hands each entity of a block (erased ones passed over), in drawing order, to `visit`, opened in the given mode and
// closed afterwards (for write on a locked layer too when forced); entities that cannot be opened
// are passed over. False when the block cannot be opened.
bool forEachBlockEntity(AcDbObjectId blockId, AcDb::OpenMode mode, const std::function<void(AcDbEntity*)>& visit,
                        bool forceOpenOnLockedLayer = false);

// The entities a block owns, in the block's order; none when it cannot be opened.
AcDbObjectIdArray entitiesOfBlock(AcDbObjectId blockId);
