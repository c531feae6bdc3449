#include "DescrTexts.h"

#include "KOBAR_ArxService.h"

#include "DialogTexts.h"

#include "ed/acutPrint.h"

CommandPrompt descrPrompt(KOBAR_ArxService& service, int number, std::initializer_list<const wchar_t*> globalKeywords)
{
    return descrPrompt(service, number, std::span<const wchar_t* const>(globalKeywords.begin(), globalKeywords.size()));
}

CommandPrompt descrPrompt(KOBAR_ArxService& service, int number, std::span<const wchar_t* const> globalKeywords)
{
    CString localText;
    AcArray<CString> localKeywords;
    const CString text = service.getCommandText(kDescrTextGroup, number, localText, localKeywords);
    return composePrompt(text, localText, localKeywords, globalKeywords);
}

CString descrText(KOBAR_ArxService& service, int number, const CString& value)
{
    CString text = service.getCommandText(kDescrTextGroup, number);
    text.Replace(L"%1", value);
    return text;
}

void printDescrText(KOBAR_ArxService& service, int number)
{
    acutPrintf(L"%ls", static_cast<const wchar_t*>(descrText(service, number)));
}

int showDescrMessage(KOBAR_ArxService& service, int number, UINT type, CWnd* owner)
{
    return showOwnedMessage(owner, service.getMessageText(kDescrTextGroup, number), service.getMessageTitle(), type);
}

int keywordIndex(const CString& keyword, std::initializer_list<const wchar_t*> globalKeywords)
{
    int index = 0;
    for (const wchar_t* global : globalKeywords) {
        if (keyword == global)
            return index;
        ++index;
    }
    return -1;
}
