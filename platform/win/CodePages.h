#pragma once
// The Windows single-byte code pages that texts cross into for the PDF layer: 1250 (Central
// European, the lists' texts) and 1252 (Western, the diameter sign of the lists' fonts). A
// character a code page lacks becomes its default character "?", as Windows writes it when no
// other default is given.
#include "win/WinTypes.h"

#include <string>
#include <string_view>

inline constexpr UINT kCodePageCentralEurope = 1250;
inline constexpr UINT kCodePageWestern = 1252;

// Empty for a code page other than these two.
std::string toCodePage(UINT codePage, std::wstring_view text);
// A byte the code page does not define reads as U+FFFD.
std::wstring fromCodePage(UINT codePage, std::string_view bytes);
bool isSupportedCodePage(UINT codePage);
// The first of 1250 and 1252 that holds every character of the text; 1250 when neither does.
UINT codePageHolding(std::wstring_view text);

