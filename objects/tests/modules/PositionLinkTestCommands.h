#pragma once
// Test commands that make a position with everything that hangs on it, show its links, report it
// faulty for the next opening of its drawing and repair the links, as the position commands do.
#include "rx/Adesk.h"

void addPositionLinkTestCommands(const ACHAR* group);
// The commands stop listening to the documents.
void removePositionLinkTestCommands();
