#pragma once
// The draw order of model space: an entity under edit is drawn above everything around it.
#include "db/AcDbObjectId.h"

// Makes the host sort by draw order (SORTENTS) and moves the entity to the top of its block's
// draw-order table, made when the block has none.
void moveToTop(AcDbObjectId entityId);
