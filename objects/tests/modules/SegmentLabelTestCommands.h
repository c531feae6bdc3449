#pragma once
// Test commands that make positions with their segment labels and show their totals.
#include "rx/Adesk.h"

void addSegmentLabelTestCommands(const ACHAR* group);
