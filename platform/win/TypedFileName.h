#pragma once
// A file name as the user types it at a prompt or on a host line. One pair of double quotes around
// it keeps its blanks together and is no part of the name: a double quote cannot be in a file name
// on the hosts the drawings come from. A name that opens a quote and never closes it is refused,
// as a mistyped answer, rather than taken with the quote in it.
#include <optional>
#include <string>
#include <string_view>

// None when the name opens a quote and never closes it.
std::optional<std::wstring> typedFileName(std::wstring_view typed);

// A file name that other words follow, as a host line gives it: up to its closing quote when it
// is quoted, else the first word; the rest is what follows it, without the blanks between. None
// when the name opens a quote and never closes it.
struct FileNameAndRest {
    std::wstring fileName;
    std::wstring rest;
};
std::optional<FileNameAndRest> leadingFileName(std::wstring_view text);

// Why such a name is refused.
std::wstring unclosedQuoteProblem(std::wstring_view typed);
