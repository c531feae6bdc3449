#pragma once
// What a command may change. As in the host, an entity on a locked layer is not the user's to
// change: the command that would change one tells the user and changes nothing, not even the
// entities it could change (LockedLayers.h says what follows such an entity all the same).
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;

// True when no entity of the list lies on a locked layer; otherwise the user is told (message
// (1, 210)) and false. Ids that do not open are left to the command.
bool canChangeEntities(KOBAR_ArxService& service, const AcDbObjectIdArray& ids);
