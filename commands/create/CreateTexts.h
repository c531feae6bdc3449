#pragma once
// The module's texts: text group 9 of the translation database.
#include "CommandTexts.h"

inline constexpr int kCreateTextGroup = 9;

inline CommandPrompt commandPrompt(KOBAR_ArxService& service, int number,
                                   std::initializer_list<const wchar_t*> globalKeywords = {})
{
    return commandPrompt(service, kCreateTextGroup, number, globalKeywords);
}
inline void printCommandText(KOBAR_ArxService& service, int number)
{
    printCommandText(service, kCreateTextGroup, number);
}
inline int showCreateMessage(KOBAR_ArxService& service, int number, UINT type, CWnd* owner = nullptr)
{
    return showModuleMessage(service, kCreateTextGroup, number, type, owner);
}
