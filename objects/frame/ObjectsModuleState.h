#pragma once
// What the module's reactors hand each other within one command.
#include "db/AcDbObjectId.h"

class AcDbObject;

// True from the start of STRETCH to its end, cancellation or failure: the layer of system number
// 1 is shown then and the database reactor must not hide it again.
bool isStretchActive();
void setStretchActive(bool active);

// Drawing spaces whose viewport was moved, rotated or mirrored in the running command, each once;
// rebuilt from their viewports when the command ends.
void noteViewportUpdate(AcDbObjectId drawSpaceId);
AcDbObjectIdArray viewportUpdateList();
void clearViewportUpdateList();

// Whether an object of the system's own classes (positions, distributions, labels) was made,
// erased or changed in the running command: the bending schedules count again when it ends, so
// that their tables change in the command that changed the counts. What changed is noted for
// them too (ScheduleChanges), so that they count only that.
void noteSystemObjectChange(const AcDbObject* object);
// Tells and forgets.
bool takeSystemObjectChange();
