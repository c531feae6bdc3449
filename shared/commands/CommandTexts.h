#pragma once
// A command module's texts: one text group of the translation database each. Translated texts are
// shown as they stand: they are never used as a format, so a "%" typed by a translator prints as "%".
#include "mfc/CString.h"
#include "mfc/WinUser.h"
#include "rx/AcArray.h"

#include <initializer_list>
#include <span>

class CWnd;
class KOBAR_ArxService;

// A prompt with its keywords. The keywords the user reads are the translated ones; the global
// ones (what menus and scripts send with a leading "_") are fixed by the command, so that a
// command sent by a menu works in every language.
struct CommandPrompt {
    CString text;
    // For acedInitGet: "Ohne Mit _Without With"; only the global ones when the translation does
    // not give as many keywords as the command has.
    CString keywordList;
    AcArray<CString> localKeywords;
    // The text group the prompt came from, which holds the note that a pick hit nothing.
    int group = 0;
};

CommandPrompt commandPrompt(KOBAR_ArxService& service, int group, int number,
                            std::span<const wchar_t* const> globalKeywords);
inline CommandPrompt commandPrompt(KOBAR_ArxService& service, int group, int number,
                                   std::initializer_list<const wchar_t*> globalKeywords = {})
{
    return commandPrompt(service, group, number,
                         std::span<const wchar_t* const>(globalKeywords.begin(), globalKeywords.size()));
}
// The command-line text (group, number), printed as it stands.
void printCommandText(KOBAR_ArxService& service, int group, int number);
// The message (group, number) in a box with the product title; the owner is the dialog that asks,
// or none. Answers the button chosen.
int showModuleMessage(KOBAR_ArxService& service, int group, int number, UINT type, CWnd* owner = nullptr);
// The message that ends a command before the file it was to write: shown as above, and noted as
// what kept the file (win/UnwrittenFiles.h), so that a script stops there.
void showFileRefusal(KOBAR_ArxService& service, int group, int number, UINT type);
// The same, noted only: nothing is shown.
void noteFileRefusal(KOBAR_ArxService& service, int group, int number);
// The dialog's caption (element 0 of its text set) and its controls' texts (elements 1, 2, ... in
// the order of the controls); the resource texts stay when the set cannot be loaded.
void setDialogTexts(CWnd& dialog, KOBAR_ArxService& service, int textSet, std::span<const UINT> controls);
// The same for a set that holds more than one caption: the caption is element captionElement and
// the controls' texts follow from element firstControlElement on.
void setDialogTexts(CWnd& dialog, KOBAR_ArxService& service, int textSet, int captionElement, int firstControlElement,
                    std::span<const UINT> controls);
// The text with every "$" replaced by the value.
CString withValue(CString text, const CString& value);
// The command text with its placeholder "%1" replaced by the value.
CString withArgument(CString text, const CString& value);
// The same with the placeholders "%1", "%2", ... replaced by the values in order.
CString withArguments(CString text, std::initializer_list<CString> values);
