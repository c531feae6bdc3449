#pragma once
// Test commands that join a marker to a label, break one link of a marker as a damaged drawing may
// hold it, and count what a command left in the drawing.
#include "rx/Adesk.h"

void addMarkerLinkTestCommands(const ACHAR* group);
