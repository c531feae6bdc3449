#pragma once
// Text on the command line.
#include "mfc/FormatArg.h"
#include "rx/Adesk.h"

#include <span>
#include <string>

// Prints formatted text (the host's wide printf conventions, see formatPrintf) as it is, line
// breaks included; answers the number of characters printed.
int acutPrintText(const std::wstring& text);
template <typename... Args> int acutPrintf(const ACHAR* format, const Args&... args)
{
    const FormatArg captured[] = {FormatArg(args)..., FormatArg(0)};
    return acutPrintText(formatPrintf(format ? format : L"", std::span<const FormatArg>(captured, sizeof...(Args))));
}
// A prompt without an answer.
int acedPrompt(const ACHAR* text);
// The host's alert box; headless, it is logged on the command line.
int acedAlert(const ACHAR* text);
