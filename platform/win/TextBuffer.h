#pragma once
// Hands text to a caller's fixed buffer the way the system calls do.
#include "win/WinTypes.h"

#include <string_view>

// Copies text and a terminator into a buffer of capacity characters. Returns the characters
// copied without the terminator; when the buffer is too small, nothing is copied and the answer
// is the capacity needed, terminator included.
DWORD copyToBuffer(std::wstring_view text, LPWSTR buffer, DWORD capacity);
