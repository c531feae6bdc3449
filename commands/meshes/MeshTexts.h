#pragma once
// The mesh module's texts: text group 6 of the translation database.
#include "CommandInput.h"
#include "CommandTexts.h"

inline constexpr int kMeshTextGroup = 6;

// Command-line texts.
inline constexpr int kNothingHitNote = 1;
// The mesh jig, with the four corners that can lie under the cursor.
inline constexpr int kMeshJigPrompt = 2;
inline constexpr int kSelectionFailedNote = 3;
inline constexpr int kPickMeshMarkPrompt = 4;
inline constexpr int kNotAMeshMarkNote = 5;
inline constexpr int kPickMeshPrompt = 6;
inline constexpr int kNotAMeshNote = 7;
inline constexpr int kLeaderPointPrompt = 8;
inline constexpr int kNewLinePointPrompt = 9;
inline constexpr int kPickLineToRemovePrompt = 10;
// The marker jig's prompt has a number of its own: (6, 3) is the note of a failed selection.
inline constexpr int kMeshMarkJigPrompt = 11;
// What an incomplete catalogue lacks for the mesh dialog; "%1" names the norm, group or type.
inline constexpr int kNoMeshGroupsNote = 12;
inline constexpr int kNoMeshTypesNote = 13;
inline constexpr int kNoSheetSizesNote = 14;

// Messages.
inline constexpr int kNoPiecesMessage = 1;

// The global keywords of the mesh jig, in the order of the prompt's keywords.
inline constexpr const wchar_t* kLowerLeftKeyword = L"LowerLeft";
inline constexpr const wchar_t* kUpperLeftKeyword = L"UpperLeft";
inline constexpr const wchar_t* kLowerRightKeyword = L"LowerRight";
inline constexpr const wchar_t* kUpperRightKeyword = L"UpperRight";

// Dialog text sets.
inline constexpr int kMeshDialogTexts = 5;
inline constexpr int kMeshMarkDialogTexts = 59;

// Printed as they stand: the marker dialog's two notes are not in the translation database.
inline constexpr const wchar_t* kNotAKobarMeshText = L"\nElement ist keine Kobar Matte.";
inline constexpr const wchar_t* kNotTheEditedMarkText = L"\nGewähltes Element ist nicht die Markierung Matte.";

// The prompt (6, number) with its translated keywords and the command's global ones.
inline CommandPrompt meshPrompt(KOBAR_ArxService& service, int number,
                                std::initializer_list<const wchar_t*> globalKeywords = {})
{
    return commandPrompt(service, kMeshTextGroup, number, globalKeywords);
}
// The command-line text (6, number), printed as it stands.
inline void printMeshText(KOBAR_ArxService& service, int number)
{
    printCommandText(service, kMeshTextGroup, number);
}
