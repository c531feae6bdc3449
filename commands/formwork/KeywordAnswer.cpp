/*
 * Turns a keyword prompt into an index into the caller's keyword array, so callers can look up
 * their values by position.
 */
#include "KeywordAnswer.h"

#include "FormworkTexts.h"

#include "ed/acedInput.h"

std::optional<int> askKeywordIndex(KOBAR_ArxService& service, int promptNumber,
                                   std::span<const wchar_t* const> globalKeywords)
{
    const CommandPrompt prompt = commandPrompt(service, kFormworkTextGroup, promptNumber, globalKeywords);
    // Without the no-null flag, Enter comes back as RTNONE.
    acedInitGet(0, prompt.keywordList);
    ACHAR answer[256] = L"";
    const int status = acedGetKword(prompt.text, answer, 256);
    if (status == RTNONE)
        return -1;
    if (status != RTNORM)
        return std::nullopt;
    for (size_t i = 0; i < globalKeywords.size(); ++i)
        if (CString(answer) == globalKeywords[i])
            return static_cast<int>(i);
    // An answer matching no keyword is treated like Enter.
    return -1;
}
