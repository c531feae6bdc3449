/*
 * Fills two placeholders in turn, so the second pass also searches the first value.
 */
#include "InitTexts.h"

CString withTwoValues(CString text, const wchar_t* firstPlaceholder, const CString& first,
                      const wchar_t* secondPlaceholder, const CString& second)
{
    text.Replace(firstPlaceholder, first);
    text.Replace(secondPlaceholder, second);
    return text;
}
