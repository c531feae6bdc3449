#pragma once
// Adding entities to the drawing and bringing changed graphics to the screen.
#include "db/AcDbObjectId.h"

class AcDbEntity;

// Appends the entity to the working drawing's model space. On success the entity is closed when
// close is true and left open for the caller otherwise; on failure it stays open and unowned.
bool appendToModelSpace(AcDbObjectId& id, AcDbEntity* entity, bool close);
// Marks the entity's graphics as changed and shows them.
void updateEntityGraphics(AcDbObjectId id);
void flushGraphics();
