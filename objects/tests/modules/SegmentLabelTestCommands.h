#pragma once
// Test commands that give a bar shape its segment labels and links, as the position commands do,
// and show its totals and what its labels say.
#include "rx/Adesk.h"

void addSegmentLabelTestCommands(const ACHAR* group);
