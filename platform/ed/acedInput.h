#pragma once
// The input functions of the host's function interface. Each asks once through the command line
// (Prompter): points are in the current user coordinate system, angles in radians. Results:
// RTNORM, RTNONE (Enter where allowed), RTKWORD (a keyword: acedGetInput gives it), RTCAN
// (Escape, or no more input).
#include "db/resbuf.h"
#include "ed/adsTypes.h"

#include <cstddef>

// Flags (RSG_*) and keywords for the next input call only.
int acedInitGet(int flags, const ACHAR* keywords);
int acedGetPoint(const ads_point basePoint, const ACHAR* prompt, ads_point result);
int acedGetCorner(const ads_point basePoint, const ACHAR* prompt, ads_point result);
int acedGetDist(const ads_point basePoint, const ACHAR* prompt, ads_real* result);
int acedGetAngle(const ads_point basePoint, const ACHAR* prompt, ads_real* result);
int acedGetOrient(const ads_point basePoint, const ACHAR* prompt, ads_real* result);
int acedGetInt(const ACHAR* prompt, int* result);
int acedGetReal(const ACHAR* prompt, ads_real* result);
// A blank ends the text unless onlyEnterEnds; the buffer holds bufferLength characters with the
// terminator (256 for the forms without a length). A longer text is refused whole, never cut
// (ed/TextInput.h).
int acedGetString(int onlyEnterEnds, const ACHAR* prompt, ACHAR* result);
int acedGetString(int onlyEnterEnds, const ACHAR* prompt, ACHAR* result, size_t bufferLength);
int acedGetKword(const ACHAR* prompt, ACHAR* result);
int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufferLength);
// The keyword (or other text) of the last RTKWORD answer.
int acedGetInput(ACHAR* result);
int acedGetInput(ACHAR* result, size_t bufferLength);
