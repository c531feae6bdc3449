#pragma once
// Replaces a file so that a reader (or a crash) sees either the old content or the new, never a
// part: the bytes go to a temporary file in the same folder, are flushed to disk, and the
// temporary file is renamed over the target.
#include <filesystem>
#include <string>
#include <string_view>

// On failure returns false, leaves the target as it was and describes the problem in error.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error);
