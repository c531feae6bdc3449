#pragma once
// Commands of the objects' test module that make and show bar shapes and join picked lines and arcs
// as the position commands do.
#include "rx/Adesk.h"

void addBarShapeTestCommands(const ACHAR* group);
