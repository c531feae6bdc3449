#pragma once
// The host's own reads and writes of single registry values, over the calls module code makes.
#include "win/Registry.h"

#include <optional>
#include <string>

// Nothing when the value is missing or of another type. A null name is the key's default value.
std::optional<std::wstring> readRegistryText(HKEY key, const wchar_t* name);
std::optional<DWORD> readRegistryNumber(HKEY key, const wchar_t* name);
bool writeRegistryText(HKEY key, const wchar_t* name, const std::wstring& text);
