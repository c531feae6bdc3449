#pragma once
// Commands of the objects' test module that make and show bar shapes as the position commands do.
#include "db/AcDbObjectId.h"
#include "rx/Adesk.h"

void registerBarShapeTestCommands(const ACHAR* group);
// The entity the user picks; null when none is picked.
AcDbObjectId pickBar();
