#pragma once
// The label module's texts: text group 11 of the translation database. Translated texts are shown
// as they stand, never used as a format: a value goes in where the text has "%1".
#include "EntityPick.h"

#include "mfc/CString.h"
#include "mfc/WinUser.h"

#include <initializer_list>
#include <span>

class CWnd;
class KOBAR_ArxService;

inline constexpr int kDescrTextGroup = 11;

// Command-line texts of the group that several commands print.
inline constexpr int kNothingHitNote = 3;
inline constexpr int kHasMarkerNote = 5;
inline constexpr int kNotALabelNote = 12;

// The prompt (11, number) with its translated keywords and the command's global ones.
CommandPrompt descrPrompt(KOBAR_ArxService& service, int number,
                          std::initializer_list<const wchar_t*> globalKeywords = {});
CommandPrompt descrPrompt(KOBAR_ArxService& service, int number, std::span<const wchar_t* const> globalKeywords);
// The command-line text (11, number) with "%1" replaced by the value.
CString descrText(KOBAR_ArxService& service, int number, const CString& value = CString());
// The command-line text (11, number), printed as it stands.
void printDescrText(KOBAR_ArxService& service, int number);
// The message (11, number) in a box with the product title over the owner (or none).
int showDescrMessage(KOBAR_ArxService& service, int number, UINT type, CWnd* owner = nullptr);

// The place of a global keyword among the command's keywords; -1 when it is none of them.
int keywordIndex(const CString& keyword, std::initializer_list<const wchar_t*> globalKeywords);
