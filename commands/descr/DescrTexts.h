#pragma once
// The label module's texts: text group 11 of the translation database. A value goes in where a
// text has "%1".
#include "CommandInput.h"
#include "CommandTexts.h"

inline constexpr int kDescrTextGroup = 11;

// Command-line texts of the group that several commands print.
inline constexpr int kNothingHitNote = 3;
inline constexpr int kHasMarkerNote = 5;
inline constexpr int kNotALabelNote = 12;

// The prompt (11, number) with its translated keywords and the command's global ones.
inline CommandPrompt descrPrompt(KOBAR_ArxService& service, int number,
                                 std::initializer_list<const wchar_t*> globalKeywords = {})
{
    return commandPrompt(service, kDescrTextGroup, number, globalKeywords);
}
inline CommandPrompt descrPrompt(KOBAR_ArxService& service, int number, std::span<const wchar_t* const> globalKeywords)
{
    return commandPrompt(service, kDescrTextGroup, number, globalKeywords);
}
// The command-line text (11, number) with "%1" replaced by the value.
CString descrText(KOBAR_ArxService& service, int number, const CString& value = CString());
// The command-line text (11, number), printed as it stands.
inline void printDescrText(KOBAR_ArxService& service, int number)
{
    printCommandText(service, kDescrTextGroup, number);
}
// The message (11, number) in a box with the product title over the owner (or none).
inline int showDescrMessage(KOBAR_ArxService& service, int number, UINT type, CWnd* owner = nullptr)
{
    return showModuleMessage(service, kDescrTextGroup, number, type, owner);
}
// Asks for one entity until the pick hits one, printing the note that nothing was hit; never Missed.
inline EntityPick pickDescrEntity(KOBAR_ArxService& service, const CommandPrompt& prompt)
{
    return pickEntityOrRetry(service, prompt, kNothingHitNote);
}

// The place of a global keyword among the command's keywords; -1 when it is none of them.
int keywordIndex(const CString& keyword, std::initializer_list<const wchar_t*> globalKeywords);
