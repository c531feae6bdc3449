#include "win/TypedFileName.h"

namespace {
constexpr wchar_t kQuote = L'"';
constexpr std::wstring_view kBlanks = L" \t";

std::wstring_view withoutLeadingBlanks(std::wstring_view text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::wstring_view::npos ? std::wstring_view() : text.substr(first);
}
} // namespace

std::wstring typedFileName(std::wstring_view typed)
{
    if (typed.size() >= 2 && typed.front() == kQuote && typed.back() == kQuote)
        typed = typed.substr(1, typed.size() - 2);
    return std::wstring(typed);
}

FileNameAndRest leadingFileName(std::wstring_view text)
{
    text = withoutLeadingBlanks(text);
    const size_t end = !text.empty() && text.front() == kQuote ? text.find(kQuote, 1) : text.find_first_of(kBlanks);
    if (end == std::wstring_view::npos)
        return {typedFileName(text), {}};
    const size_t nameEnd = text.front() == kQuote ? end + 1 : end;
    return {typedFileName(text.substr(0, nameEnd)), std::wstring(withoutLeadingBlanks(text.substr(nameEnd)))};
}
