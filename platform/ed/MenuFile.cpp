/*
 * Checks a menu file line by line and gives back the name of its group. The scan has three stages,
 * held in group and inMenu: before the group line, before the first title, and inside a menu. The
 * first line that doesn't fit its stage ends the scan with a message in problem; titles and items
 * are checked but not kept.
 */
#include "ed/MenuFile.h"

#include "ed/InputParsing.h"
#include "win/RegularFile.h"
#include "win/TextCase.h"
#include "win/Utf8.h"

#include <sstream>

namespace {

constexpr wchar_t kByteOrderMark = 0xFEFF;

} // namespace

std::optional<std::wstring> readMenuGroupName(const std::filesystem::path& file, std::wstring& problem)
{
    std::string bytes;
    if (!readRegularFile(file, bytes, problem))
        return std::nullopt;
    std::wstring text = fromUtf8(bytes);
    if (!text.empty() && text.front() == kByteOrderMark)
        text.erase(0, 1);
    std::wistringstream in(text);
    std::optional<std::wstring> group;
    bool inMenu = false;
    std::wstring line;
    // Skipped lines count too, so the number in a message is the one an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::wstring item = trimmed(line);
        if (item.empty() || item.front() == L';')
            continue;
        auto fault = [&](const std::wstring& what) {
            problem = L"line " + std::to_wstring(number) + L": " + what;
            return std::nullopt;
        };
        const size_t equals = item.find(L'=');
        if (!group) {
            if (equals == std::wstring::npos || compareNoCase(trimmed(item.substr(0, equals)), L"MenuGroup") != 0 ||
                trimmed(item.substr(equals + 1)).empty())
                return fault(L"the file must start with MenuGroup=NAME");
            group = trimmed(item.substr(equals + 1));
        } else if (item.front() == L'[') {
            // A lone "[" fails the first test, which keeps size() - 2 from wrapping below zero.
            // "[]" fails the second.
            if (item.back() != L']' || trimmed(item.substr(1, item.size() - 2)).empty())
                return fault(L"a menu title is written [TITLE]");
            inMenu = true;
        } else if (!inMenu || equals == std::wstring::npos || equals == 0) {
            return fault(inMenu ? L"an item is written LABEL=COMMAND" : L"an item before the first [TITLE]");
        }
    }
    // Reached without a group when the file holds nothing but blank lines and comments.
    if (!group)
        problem = L"no MenuGroup=NAME in the file";
    return group;
}
