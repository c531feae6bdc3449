#pragma once
// What the module's reactors hand each other within one command.
#include "db/AcDbObjectId.h"

// True from the start of STRETCH to its end, cancellation or failure: the layer of system number
// 1 is shown then and the database reactor must not hide it again.
bool isStretchActive();
void setStretchActive(bool active);

// Drawing spaces whose viewport was moved, rotated or mirrored in the running command, each once;
// rebuilt from their viewports when the command ends.
void noteViewportUpdate(AcDbObjectId drawSpaceId);
AcDbObjectIdArray viewportUpdateList();
void clearViewportUpdateList();
