#pragma once
// System variables that hold a short: CMDECHO, CMDACTIVE, TILEMODE and their like.
#include "rx/Adesk.h"

// The variable's value; the fallback when there is no such variable or it holds no short.
int shortSysVar(const ACHAR* name, int fallback = 0);
// True when the host took the value.
bool setShortSysVar(const ACHAR* name, int value);
