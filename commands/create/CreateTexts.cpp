#include "CreateTexts.h"

#include "KOBAR_ArxService.h"

#include "DialogTexts.h"

#include "ed/acutPrint.h"

CommandPrompt commandPrompt(KOBAR_ArxService& service, int number, std::initializer_list<const wchar_t*> globalKeywords)
{
    CString localText;
    AcArray<CString> localKeywords;
    const CString text = service.getCommandText(kCreateTextGroup, number, localText, localKeywords);
    return composePrompt(text, localText, localKeywords, {globalKeywords.begin(), globalKeywords.size()});
}

void printCommandText(KOBAR_ArxService& service, int number)
{
    acutPrintf(L"%ls", static_cast<const wchar_t*>(service.getCommandText(kCreateTextGroup, number)));
}

CString missedPickNote(KOBAR_ArxService& service)
{
    return service.getCommandText(kCreateTextGroup, 2);
}

int showCreateMessage(KOBAR_ArxService& service, int number, UINT type, CWnd* owner)
{
    return showOwnedMessage(owner, service.getMessageText(kCreateTextGroup, number), service.getMessageTitle(), type);
}

CString withValue(CString text, const CString& value)
{
    text.Replace(L"$", value);
    return text;
}
