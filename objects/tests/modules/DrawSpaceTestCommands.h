#pragma once
// Test commands that build drawing spaces and the system's dimension style, as the scale and
// drawing-space commands do, and show what the objects hold.
#include "rx/Adesk.h"

void addDrawSpaceTestCommands(const ACHAR* group);
