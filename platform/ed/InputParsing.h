#pragma once
#include "ge/AcGePoint3d.h"

#include <optional>
#include <string>
#include <vector>

// The typed forms of answers, as a CAD host's command line reads them.

// "12", "-3.5", "1e3"; nothing for any other text.
std::optional<double> parseReal(const std::wstring& text);
// A whole number within the 16-bit range that integer prompts allow.
std::optional<int> parseInteger(const std::wstring& text);
// "x,y", "x,y,z", "distance<angle" (degrees), each also with a leading "@" for an offset from
// lastPoint. A point without z takes lastPoint's z for offsets and 0 otherwise.
std::optional<AcGePoint3d> parsePoint(const std::wstring& text, const AcGePoint3d& lastPoint);
// Two or more words split at blanks: "window 0,0 10,10" -> "window", "0,0", "10,10".
std::vector<std::wstring> splitWords(const std::wstring& text);
// Without blanks at either end.
std::wstring trimmed(const std::wstring& text);
// In capitals, as command names, variable names and keywords compare.
std::wstring upperCase(std::wstring text);
