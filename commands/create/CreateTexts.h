#pragma once
// The module's texts: text group 9 of the translation database. Translated texts are shown as
// they stand: they are never used as a format, so a "%" typed by a translator prints as "%".
#include "DialogTexts.h"
#include "EntityPick.h"

#include "mfc/CString.h"
#include "mfc/WinUser.h"
#include "rx/AcArray.h"

#include <initializer_list>
#include <span>

class CWnd;
class KOBAR_ArxService;

inline constexpr int kCreateTextGroup = 9;

CommandPrompt commandPrompt(KOBAR_ArxService& service, int number,
                            std::initializer_list<const wchar_t*> globalKeywords = {});
// The command-line text (9, number), printed as it stands.
void printCommandText(KOBAR_ArxService& service, int number);
// The note that a pick hit nothing.
CString missedPickNote(KOBAR_ArxService& service);
// The message (9, number) in a box with the product title; the owner is the dialog that asks, or
// none. Answers the button chosen.
int showCreateMessage(KOBAR_ArxService& service, int number, UINT type, CWnd* owner = nullptr);
// The text with every "$" replaced by the value.
CString withValue(CString text, const CString& value);
