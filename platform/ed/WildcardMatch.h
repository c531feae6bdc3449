#pragma once
#include <string_view>

// Matches a text against a pattern of the host's wild-card rules, without regard to case:
// "," separates alternatives, a leading "~" negates one, "*" matches any run, "?" one character,
// "#" a digit, "@" a letter, "." a character that is neither, "[...]" one of a set (ranges a-z, a
// leading "~" for none of them), and "`" takes the next character literally.
bool wildcardMatch(std::wstring_view text, std::wstring_view pattern);
