#pragma once
// Test commands that number bar shapes and show the numbers of the drawing's positions, as the
// position commands and the lists do.
#include "rx/Adesk.h"

void addPositionNumberTestCommands(const ACHAR* group);
