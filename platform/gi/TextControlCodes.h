#pragma once
#include <string>
#include <string_view>

// The text a CAD host shows for a text that is not raw: "%%d" degree, "%%p" plus-minus, "%%c"
// diameter, "%%%" percent, "%%nnn" the character of decimal code nnn, "\U+XXXX" a Unicode
// character; the underline and overline switches "%%u" and "%%o" are dropped. Anything else,
// including an incomplete code, stays as written.
std::wstring expandTextControlCodes(std::wstring_view text);

// The text a host shows for a text call's string: the first `length` characters (all for -1), with
// the codes replaced unless the text is raw. A null string shows nothing.
std::wstring shownText(const wchar_t* text, int length, bool raw);
