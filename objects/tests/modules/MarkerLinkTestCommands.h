#pragma once
// Test commands that break one link of a marker, as a damaged drawing may hold it.
#include "rx/Adesk.h"

void addMarkerLinkTestCommands(const ACHAR* group);
