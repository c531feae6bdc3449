/*
 * Binds the general prompt, print and message helpers to this module's text group, so that callers
 * pass only a text number; the same number in another group would be a different text.
 */
#pragma once
// The module's texts: text group 10 of the translation database.
#include "CommandTexts.h"

inline constexpr int kPlaceTextGroup = 10;

inline CommandPrompt placePrompt(KOBAR_ArxService& service, int number,
                                 std::initializer_list<const wchar_t*> globalKeywords = {})
{
    return commandPrompt(service, kPlaceTextGroup, number, globalKeywords);
}
inline void printPlaceText(KOBAR_ArxService& service, int number)
{
    printCommandText(service, kPlaceTextGroup, number);
}
inline int showPlaceMessage(KOBAR_ArxService& service, int number, UINT type, CWnd* owner = nullptr)
{
    return showModuleMessage(service, kPlaceTextGroup, number, type, owner);
}
