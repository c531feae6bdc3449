#pragma once
// The names a symbol table accepts and how they compare.
#include <string_view>

// 1 to 255 characters, no control character, none of < > / \ " : ; ? * | , = ` and no space at
// either end.
bool isValidSymbolName(std::wstring_view name);

// Names of records compare without case, as a CAD host looks them up.
bool isSameSymbolName(std::wstring_view a, std::wstring_view b);
