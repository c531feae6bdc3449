/*
 * Checks symbol names by length, end spaces and characters, and compares them without case.
 */
#include "db/SymbolName.h"

#include "win/TextCase.h"

namespace {
constexpr size_t kMaxSymbolNameLength = 255;
constexpr std::wstring_view kForbiddenCharacters = L"<>/\\\":;?*|,=`";
} // namespace

bool isValidSymbolName(std::wstring_view name)
{
    if (name.empty() || name.size() > kMaxSymbolNameLength)
        return false;
    // Only the ends are tested, so "A B" passes and "A " does not; the emptiness test above makes
    // front and back valid.
    if (name.front() == L' ' || name.back() == L' ')
        return false;
    for (wchar_t c : name) {
        if (c < L' ' || c == 0x7F || kForbiddenCharacters.find(c) != std::wstring_view::npos)
            return false;
    }
    return true;
}

bool isSameSymbolName(std::wstring_view a, std::wstring_view b)
{
    return compareNoCase(a, b) == 0;
}
