#pragma once
// Test commands that place section distributions and their markers through the classes, as the
// marker and label commands do, and show what a marker draws and links.
#include "rx/Adesk.h"

void addMarkerTestCommands(const ACHAR* group);
