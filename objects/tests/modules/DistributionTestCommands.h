#pragma once
// Test commands that lay a position out as the placing commands will.
#include "rx/Adesk.h"

void addDistributionTestCommands(const ACHAR* group);
