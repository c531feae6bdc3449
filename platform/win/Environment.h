#pragma once
// Environment variables in Windows notation.
#include "win/WinTypes.h"

// Replaces each %NAME% by the variable's value; a name that is not set stays as written. Returns
// the characters of the result with its terminator; when that is more than size, the buffer is
// left alone and the answer is the size needed.
DWORD ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size);
