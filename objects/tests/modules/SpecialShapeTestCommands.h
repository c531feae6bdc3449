#pragma once
// Test commands that place special shapes and show their lengths, as the creation commands do.
#include "rx/Adesk.h"

void addSpecialShapeTestCommands(const ACHAR* group);
