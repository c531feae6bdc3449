#pragma once
// Test commands that place a bending schedule and a bar list as the list module does and show what
// the schedule's table holds, also line by line as the user reads it.
#include "rx/Adesk.h"

void addScheduleTestCommands(const ACHAR* group);
