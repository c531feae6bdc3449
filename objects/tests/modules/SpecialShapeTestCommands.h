#pragma once
// Commands of the objects' test module that make and show special shapes as the creation commands
// do.
#include "rx/Adesk.h"

void registerSpecialShapeTestCommands(const ACHAR* group);
