#pragma once
// Test commands that make bar shapes and place them, as the position commands do.
#include "rx/Adesk.h"

void addPlacedBarTestCommands(const ACHAR* group);
