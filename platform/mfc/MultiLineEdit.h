#pragma once
// The styles of an edit that holds several lines of text.
#include "win/WinTypes.h"

constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_WANTRETURN = 0x1000;
