#pragma once
// The reserved names of the block table: the layout blocks (model space, the paper spaces) and
// the anonymous blocks ("*" + letters, numbered by the table).
#include "rx/Adesk.h"

#include <string>
#include <string_view>

inline constexpr const ACHAR* ACDB_MODEL_SPACE = L"*Model_Space";
inline constexpr const ACHAR* ACDB_PAPER_SPACE = L"*Paper_Space";

bool isModelSpaceName(std::wstring_view name);
// "*Paper_Space" itself (the active layout's block) or followed by a number (the others).
bool isPaperSpaceName(std::wstring_view name);
bool isLayoutBlockName(std::wstring_view name);
// "*" and letters, then an optional number; the layout blocks are not anonymous.
bool isAnonymousBlockName(std::wstring_view name);
// The letters of an anonymous name ("*U" of "*U12").
std::wstring anonymousPrefix(std::wstring_view name);
