#pragma once
// Test commands that make shape labels and placed-bar labels through their classes, as the label
// commands do, and show what the labels draw.
#include "rx/Adesk.h"

void addLabelTestCommands(const ACHAR* group);
