#pragma once
// A customization (menu) file as this host reads it: UTF-8 text, one item a line, blank lines and
// lines starting with ';' skipped:
//   MenuGroup=NAME      the menu group the file holds; the first item, once
//   [TITLE]             a pull-down menu
//   LABEL=COMMAND       an item of the pull-down above it: its label and what it runs
// The host has no menu bar to show the pull-downs; loading a file checks it and makes its group
// known (acedIsMenuGroupLoaded), as a CAD host's CUILOAD does.
#include <filesystem>
#include <optional>
#include <string>

// The group of a well-formed file; nothing, with what is wrong (and on which line), otherwise.
std::optional<std::wstring> readMenuGroupName(const std::filesystem::path& file, std::wstring& problem);
