#pragma once
// What a user does with the mouse outside of prompts, as script lines give it: double-clicking
// an entity and choosing an item of a right-click menu. Each answers an empty text when it was
// done, else what kept it from being done.
#include "win/WinTypes.h"

#include <string>

// target: an entity pick ("x,y", "pick x,y", "handle 2A", "last").
std::wstring doubleClick(const std::wstring& target);
// target: an entity pick, which becomes the pick-first selection, or a class name, which takes the
// pick-first selection as it is.
std::wstring chooseMenuItem(const std::wstring& target, UINT itemId);
