#pragma once
// Test commands that place sheets and show their size, as the sheet commands do.
#include "rx/Adesk.h"

void addSheetTestCommands(const ACHAR* group);
