#pragma once
// The draw order of a block's entities.
#include "db/AcDbObjectId.h"

// Draws the entity above every other entity of its block (the block's draw-order table is made
// when it has none). False when the entity, its block or the table cannot be opened.
bool moveToTop(AcDbObjectId entityId);
// The entity above all others, and on the screen at once.
void bringToFront(AcDbObjectId entityId);
