#pragma once
// System variables that hold a short (CMDECHO, CMDACTIVE, TILEMODE and their like) or a real.
#include "rx/Adesk.h"

// The variable's value; the fallback when there is no such variable or it holds no short.
int shortSysVar(const ACHAR* name, int fallback = 0);
// True when the host took the value.
bool setIntVar(int value, const ACHAR* name);
// True when the host took the real value (DIMSCALE, DIMLFAC).
bool setRealVar(double value, const ACHAR* name);
