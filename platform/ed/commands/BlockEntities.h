#pragma once
#include "db/AcDbObjectId.h"

// The entities a block owns, in drawing order; none when it cannot be opened.
AcDbObjectIdArray entitiesOfBlock(AcDbObjectId blockId);
