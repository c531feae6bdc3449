#pragma once
// The draw order of the entities of a block.
#include "db/AcDbObjectId.h"

// Draws the entity above the other entities of its block: the host sorts drawing and picking by
// the block's draw-order table, which moves the entity to its top (the table is made when the
// block has none). False when the entity or its block cannot be opened.
bool moveToTop(AcDbObjectId entityId);
// Draws the entity below the other entities of its block, as construction geometry is drawn.
bool moveToBottom(AcDbObjectId entityId);
// The same for entities of one block, as if each were moved to the bottom in turn (the last given
// lowest), in one change of the table.
bool moveToBottom(const AcDbObjectIdArray& entityIds);
// The entity above all others, and on the screen at once.
void bringToFront(AcDbObjectId entityId);
