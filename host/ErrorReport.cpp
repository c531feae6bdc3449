#include "host/ErrorReport.h"

#include "win/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string_view>

void reportError(const std::wstring& error) noexcept
{
    std::string text;
    try {
        text = toUtf8(error);
    } catch (const std::bad_alloc&) {
        std::fputs("cadhost: the script stopped, and memory is too short to say why\n", stderr);
        return;
    }
    // Written from the converted text as it stands: a stream that splits it into lines takes memory,
    // and one that cannot get it writes nothing and says nothing.
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::fputs("cadhost: ", stderr);
        std::fwrite(rest.data(), 1, end, stderr);
        std::fputc('\n', stderr);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}
