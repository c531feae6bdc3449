#pragma once
// A loaded module's own file, as module code asks for it. A module handle is the address the
// module is loaded at, as on Windows; the null handle stands for the program.
#include "win/WinError.h"
#include "win/WinTypes.h"

#include <filesystem>

// The module's path in Windows spelling (see toWindowsPath). A path longer than the buffer is cut
// to size - 1 characters and terminated; the answer is then size, with ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);

// The handle of the module that holds the given code or data address; null when none does.
HMODULE moduleHandleContaining(const void* address);

// The Linux file of a module; empty for an unknown handle.
std::filesystem::path moduleFile(HMODULE module);
