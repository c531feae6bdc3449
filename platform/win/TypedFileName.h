#pragma once
// A file name as the user types it at a prompt or on a host line. One pair of double quotes around
// it keeps its blanks together and is no part of the name: a double quote cannot be in a file name
// on the hosts the drawings come from.
#include <string>
#include <string_view>

std::wstring typedFileName(std::wstring_view typed);

// A file name that other words follow, as a host line gives it: up to its closing quote when it
// is quoted, else the first word; the rest is what follows it, without the blanks between.
struct FileNameAndRest {
    std::wstring fileName;
    std::wstring rest;
};
FileNameAndRest leadingFileName(std::wstring_view text);
