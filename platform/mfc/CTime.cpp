/*
 * Takes the time from the host's clock and writes it out by walking the format once, copying plain
 * characters and expanding each % pair.
 */
#include "mfc/CTime.h"

#include <cwchar>

namespace {

void appendNumber(std::wstring& text, int value, int digits)
{
    wchar_t buffer[16];
    // The star takes the width from digits, so 7 with 2 digits becomes 07; longer numbers are not
    // cut.
    std::swprintf(buffer, 16, L"%0*d", digits, value);
    text += buffer;
}

} // namespace

CTime CTime::GetCurrentTime()
{
    return CTime(hostLocalTime());
}

CString CTime::Format(LPCTSTR format) const
{
    std::wstring text;
    for (const wchar_t* c = format; c != nullptr && *c != L'\0'; ++c) {
        // A % that ends the format has no letter after it and is copied.
        if (*c != L'%' || c[1] == L'\0') {
            text += *c;
            continue;
        }
        switch (*++c) {
        case L'd': appendNumber(text, time_.day, 2); break;
        case L'm': appendNumber(text, time_.month, 2); break;
        case L'Y': appendNumber(text, time_.year, 4); break;
        case L'y': appendNumber(text, time_.year % 100, 2); break;
        case L'H': appendNumber(text, time_.hour, 2); break;
        case L'M': appendNumber(text, time_.minute, 2); break;
        case L'S': appendNumber(text, time_.second, 2); break;
        case L'%': text += L'%'; break;
        default:
            // Unknown pairs stay as written: %q gives %q.
            text += L'%';
            text += *c;
            break;
        }
    }
    return CString(text);
}
