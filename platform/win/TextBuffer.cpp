/*
 * Copies text whole or not at all; a null buffer asks for the size, so "abc" answers 4, then 3
 * once copied.
 */
#include "win/TextBuffer.h"

#include <algorithm>

DWORD copyToBuffer(std::wstring_view text, LPWSTR buffer, DWORD capacity)
{
    const auto needed = static_cast<DWORD>(text.size() + 1);
    if (!buffer || capacity < needed)
        return needed;
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = L'\0';
    return static_cast<DWORD>(text.size());
}
