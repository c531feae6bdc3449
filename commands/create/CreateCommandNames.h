#pragma once
// The global names of the module's commands that other parts of the module send.
#include "GlobalCommandInput.h"

inline constexpr const wchar_t* kChangePosCommand = L"CHANGEPOS";
inline constexpr const wchar_t* kChangeSpecialCommand = L"CHANGESPECIAL";
