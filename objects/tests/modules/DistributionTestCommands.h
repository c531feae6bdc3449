#pragma once
// Test commands that lay a bar shape out by each kind of distribution, as the placing commands
// make them, and tell what a distribution holds.
#include "rx/Adesk.h"

void addDistributionTestCommands(const ACHAR* group);
