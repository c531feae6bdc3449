#pragma once
// The names a folder holds, for the scans that find a file by a name spelt in another case. The
// standard library's directory_iterator cannot be used for them: its step may not throw and takes
// memory, so that memory running short there ends the program.
#include <filesystem>
#include <string>
#include <vector>

// The names of the folder's entries ("." and ".." left out) in the directory's order; none when
// the folder cannot be read. Memory running short is a std::bad_alloc for the caller.
std::vector<std::string> folderEntryNames(const std::filesystem::path& folder);
