#include "db/BlockNames.h"

#include "db/SymbolName.h"

namespace {
bool isAsciiLetter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}
bool isDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

size_t lettersEnd(std::wstring_view name)
{
    size_t end = 1;
    while (end < name.size() && isAsciiLetter(name[end]))
        ++end;
    return end;
}

bool allDigits(std::wstring_view text)
{
    for (wchar_t c : text)
        if (!isDigit(c))
            return false;
    return true;
}
} // namespace

bool isModelSpaceName(std::wstring_view name)
{
    return isSameSymbolName(name, ACDB_MODEL_SPACE);
}

bool isPaperSpaceName(std::wstring_view name)
{
    const std::wstring_view prefix = ACDB_PAPER_SPACE;
    return name.size() >= prefix.size() && isSameSymbolName(name.substr(0, prefix.size()), prefix) &&
           allDigits(name.substr(prefix.size()));
}

bool isLayoutBlockName(std::wstring_view name)
{
    return isModelSpaceName(name) || isPaperSpaceName(name);
}

bool isAnonymousBlockName(std::wstring_view name)
{
    if (name.size() < 2 || name.front() != L'*' || isLayoutBlockName(name))
        return false;
    const size_t end = lettersEnd(name);
    return end > 1 && allDigits(name.substr(end));
}

std::wstring anonymousPrefix(std::wstring_view name)
{
    return std::wstring(name.substr(0, lettersEnd(name)));
}
