/*
 * Fetches texts by group and number from the service and brings them to the command line, message
 * boxes and dialogs. commandPrompt joins a prompt with its translated and global keywords for the
 * pick functions. The withValue and withArguments helpers fill placeholders before a text is
 * shown.
 */
#include "CommandTexts.h"

#include "KOBAR_ArxService.h"

#include "ed/acutPrint.h"
#include "mfc/CWnd.h"
#include "mfc/MessageBox.h"
#include "win/UnwrittenFiles.h"

#include <string>

CommandPrompt commandPrompt(KOBAR_ArxService& service, int group, int number,
                            std::span<const wchar_t* const> globalKeywords)
{
    CommandPrompt prompt;
    prompt.group = group;
    CString localText;
    prompt.text = service.getCommandText(group, number, localText, prompt.localKeywords);
    // A command that names no global keywords gets the translated keyword text alone.
    if (globalKeywords.empty()) {
        prompt.keywordList = localText;
        return prompt;
    }
    CString globalText;
    for (const wchar_t* keyword : globalKeywords)
        globalText += (globalText.IsEmpty() ? L"" : L" ") + CString(keyword);
    // The host pairs the words before and after the "_" by their position, so with unequal counts
    // a translated keyword could answer for the wrong global one.
    if (prompt.localKeywords.length() == static_cast<int>(globalKeywords.size()))
        prompt.keywordList = localText + L" _" + globalText;
    else
        prompt.keywordList = globalText;
    return prompt;
}

void printCommandText(KOBAR_ArxService& service, int group, int number)
{
    acutPrintf(L"%ls", static_cast<const wchar_t*>(service.getCommandText(group, number)));
}

int showModuleMessage(KOBAR_ArxService& service, int group, int number, UINT type, CWnd* owner)
{
    const CString text = service.getMessageText(group, number);
    // An owner whose window does not exist yet, or no longer, cannot carry a box; the message then
    // appears without an owner.
    if (owner != nullptr && owner->GetSafeHwnd() != nullptr)
        return owner->MessageBox(text, service.getMessageTitle(), type);
    return MessageBoxW(nullptr, text, service.getMessageTitle(), type);
}

void showFileRefusal(KOBAR_ArxService& service, int group, int number, UINT type)
{
    showModuleMessage(service, group, number, type);
    noteFileRefusal(service, group, number);
}

void noteFileRefusal(KOBAR_ArxService& service, int group, int number)
{
    noteUnwrittenFile(service.getMessageText(group, number).str());
}

void setDialogTexts(CWnd& dialog, KOBAR_ArxService& service, int textSet, std::span<const UINT> controls)
{
    setDialogTexts(dialog, service, textSet, 0, 1, controls);
}

void setDialogTexts(CWnd& dialog, KOBAR_ArxService& service, int textSet, int captionElement, int firstControlElement,
                    std::span<const UINT> controls)
{
    // The elements can be read only between this load and clearDialogData below. With
    // firstControlElement 1 and three controls, elements 1, 2 and 3 are used, so the order of the
    // controls must match that of the text set.
    if (!service.loadDialogData(textSet))
        return;
    dialog.SetWindowText(service.getDialogElement(captionElement));
    int element = firstControlElement;
    for (UINT control : controls)
        dialog.SetDlgItemText(static_cast<int>(control), service.getDialogElement(element++));
    service.clearDialogData();
}

CString withValue(CString text, const CString& value)
{
    // The text was passed by value, so the caller's own string keeps its "$".
    text.Replace(L"$", value);
    return text;
}

CString withArgument(CString text, const CString& value)
{
    return withArguments(std::move(text), {value});
}

CString withArguments(CString text, std::initializer_list<CString> values)
{
    // Later placeholders first, so that "%1" never takes the front of "%10".
    for (size_t i = values.size(); i > 0; --i)
        text.Replace(CString(L"%" + std::to_wstring(i)), *(values.begin() + (i - 1)));
    return text;
}
