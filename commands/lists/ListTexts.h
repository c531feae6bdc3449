#pragma once
// The list module's texts: text group 7 of the translation database.
#include "CommandInput.h"
#include "CommandTexts.h"

inline constexpr int kListTextGroup = 7;

// Command-line texts.
inline constexpr int kMeshListPrompt = 1;
inline constexpr int kBarListPrompt = 2;
inline constexpr int kNothingHitNote = 4;
inline constexpr int kPickBarListPrompt = 6;
inline constexpr int kNotABarListNote = 7;
inline constexpr int kStartNumberPrompt = 8;
inline constexpr int kEndNumberPrompt = 9;
inline constexpr int kStartTooHighNote = 10;
inline constexpr int kEndTooHighNote = 11;
inline constexpr int kEndNotAboveStartNote = 12;
inline constexpr int kBendingListPrompt = 13;
inline constexpr int kMaxHeightPrompt = 14;
inline constexpr int kHeightTooLowNote = 15;
inline constexpr int kPickBendingListPrompt = 16;
inline constexpr int kNotABendingListNote = 17;

// Messages.
inline constexpr int kNoMeshesMessage = 1;
inline constexpr int kNoPositionsMessage = 3;
inline constexpr int kMeshListWrittenMessage = 4;
inline constexpr int kMeshListNotWrittenMessage = 5;
inline constexpr int kScheduleWrittenMessage = 6;
inline constexpr int kScheduleNotWrittenMessage = 7;
inline constexpr int kAbsWrittenMessage = 9;
inline constexpr int kAbsNotWrittenMessage = 10;
inline constexpr int kAbsWithoutGeometryMessage = 11;
inline constexpr int kSaveDrawingFirstMessage = 12;

// The prompt (7, number) with its translated keywords and the command's global ones.
inline CommandPrompt listPrompt(KOBAR_ArxService& service, int number,
                                std::initializer_list<const wchar_t*> globalKeywords = {})
{
    return commandPrompt(service, kListTextGroup, number, globalKeywords);
}
// The command-line text (7, number), printed as it stands.
inline void printListText(KOBAR_ArxService& service, int number)
{
    printCommandText(service, kListTextGroup, number);
}
// The message (7, number) in a box with the product title and no owner.
inline int showListMessage(KOBAR_ArxService& service, int number, UINT type)
{
    return showModuleMessage(service, kListTextGroup, number, type);
}
