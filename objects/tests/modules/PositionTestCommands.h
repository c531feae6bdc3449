#pragma once
// Test commands for positions: the commands that create them live in modules of their own.
#include "rx/Adesk.h"

void registerPositionTestCommands(const ACHAR* group);
void unregisterPositionTestCommands();
