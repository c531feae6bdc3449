/*
 * Expands %NAME% references by scanning the text once from left to right into a separate result,
 * which is then handed to the caller's buffer. Inserted values are not scanned again, so a percent
 * sign inside a value stays as it is.
 */
#include "win/Environment.h"

#include "win/TextBuffer.h"
#include "win/Utf8.h"
#include "win/WinError.h"

#include <cstdlib>
#include <string>

DWORD ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size)
{
    if (!source) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::wstring_view text(source);
    std::wstring result;
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find(L'%', i);
        const size_t close = open == std::wstring_view::npos ? open : text.find(L'%', open + 1);
        // A '%' without a partner is ordinary text, so the rest is copied as it stands.
        if (close == std::wstring_view::npos) {
            result.append(text.substr(i));
            break;
        }
        result.append(text.substr(i, open - i));
        const std::wstring_view name = text.substr(open + 1, close - open - 1);
        const char* value = name.empty() ? nullptr : std::getenv(toUtf8(name).c_str());
        if (value) {
            result += fromUtf8(value);
            i = close + 1;
        } else {
            // The closing '%' may open the next variable, as in "%NOTSET%PATH%".
            result.append(text.substr(open, close - open));
            // In "%NOTSET%PATH%" this resumes at index 7, where "%PATH%" begins. The position
            // still advances, because close lies beyond open.
            i = close;
        }
    }
    copyToBuffer(result, destination, size);
    return static_cast<DWORD>(result.size() + 1);
}
