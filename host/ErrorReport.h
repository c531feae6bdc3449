#pragma once
// How cadhost says why a run stopped: on standard error, each line of the error after the
// program's name.
#include <string>

// Memory may be too short even to convert the error: a fixed line then says that the run stopped.
void reportError(const std::wstring& error) noexcept;
