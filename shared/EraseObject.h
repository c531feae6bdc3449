#pragma once
// Taking an object out of the drawing.
#include "db/AcDbObjectId.h"

// Erases the object; false when it cannot be opened for write (erased already, on a locked layer).
// An object that follows one the user changed passes kFollowOnLockedLayer (LockedLayers.h).
bool eraseObject(AcDbObjectId id, bool forceOpenOnLockedLayer = false);
