#pragma once
// System variables through the function interface (see SystemVariables for the table).
#include "db/resbuf.h"

// RTNORM; RTERROR for an unknown name. A text value is a new string the caller frees with
// acutDelString.
int acedGetVar(const ACHAR* name, resbuf* result);
// RTNORM; RTERROR for an unknown or read-only variable, a value of the wrong type or one the
// variable refuses.
int acedSetVar(const ACHAR* name, const resbuf* value);
