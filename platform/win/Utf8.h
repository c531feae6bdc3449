#pragma once
// The one conversion between the host's wide strings and the UTF-8 of files, SQLite and the terminal.
#include <string>
#include <string_view>

// Code points that UTF-8 cannot carry (surrogates, values above U+10FFFF) become U+FFFD.
std::string toUtf8(std::wstring_view text);

// Malformed input (stray continuation bytes, overlong forms, surrogates, truncated sequences)
// becomes U+FFFD, one for each maximal invalid run, and decoding goes on after it.
std::wstring fromUtf8(std::string_view text);
