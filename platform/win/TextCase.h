#pragma once
// Case mapping and a collation key for the scripts the application's languages use (Latin with its
// European letters, Greek, Cyrillic), independent of the process locale so that results are the
// same on every machine.
#include <string>
#include <string_view>

wchar_t toUpperChar(wchar_t c);
wchar_t toLowerChar(wchar_t c);

// Compares without case: <0, 0 or >0.
int compareNoCase(std::wstring_view a, std::wstring_view b);

// Dictionary order: letters with diacritics sort with their base letter ("ä" with "a", "ß" as
// "ss") and case only breaks ties, so that "Äpfel" sorts before "Birne". <0, 0 or >0.
int collate(std::wstring_view a, std::wstring_view b);
