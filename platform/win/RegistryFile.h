#pragma once
// The registry's text file: one "[HIVE\key\path]" line per key, followed by its values, one a
// line: "name"= or @= (the default value), then "text" for REG_SZ, dword:0000002a for REG_DWORD,
// or hex(type):01,ff for any other type. Text is UTF-8 with \\ \" \n \r \t and \x{HEX} escapes.
#include "win/RegistryTree.h"

#include <string>
#include <string_view>

std::string registryToText(const RegistryTree& tree);

// Fills an empty tree. On a malformed file returns false with the line and the fault in error;
// the tree may then hold part of the file.
bool registryFromText(std::string_view text, RegistryTree& tree, std::string& error);
