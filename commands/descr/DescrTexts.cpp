/*
 * Looks up label texts and fills in their value, and finds a keyword's zero-based place by an
 * exact, case-sensitive comparison, so {Center, Right} gives 1 for Right.
 */
#include "DescrTexts.h"

#include "KOBAR_ArxService.h"

CString descrText(KOBAR_ArxService& service, int number, const CString& value)
{
    return withArgument(service.getCommandText(kDescrTextGroup, number), value);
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
