/*
 * Splits and unquotes file names as typed. Both parsers first refuse an opening quote without a
 * partner, so the code after that check can rely on finding the closing one.
 */
#include "win/TypedFileName.h"

#include <algorithm>

namespace {
constexpr wchar_t kQuote = L'"';
constexpr std::wstring_view kBlanks = L" \t";

std::wstring_view withoutLeadingBlanks(std::wstring_view text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::wstring_view::npos ? std::wstring_view() : text.substr(first);
}

bool opensAQuoteItNeverCloses(std::wstring_view typed)
{
    // The search starts after the opening quote, so a lone quote counts as unclosed.
    return !typed.empty() && typed.front() == kQuote && typed.find(kQuote, 1) == std::wstring_view::npos;
}
} // namespace

std::optional<std::wstring> typedFileName(std::wstring_view typed)
{
    if (opensAQuoteItNeverCloses(typed))
        return std::nullopt;
    if (typed.size() >= 2 && typed.front() == kQuote && typed.back() == kQuote)
        typed = typed.substr(1, typed.size() - 2);
    return std::wstring(typed);
}

std::optional<FileNameAndRest> leadingFileName(std::wstring_view text)
{
    text = withoutLeadingBlanks(text);
    if (opensAQuoteItNeverCloses(text))
        return std::nullopt;
    const bool quoted = !text.empty() && text.front() == kQuote;
    // One past the closing quote, or the first blank or the end of the text: for "a b" c with its
    // quotes, the closing quote is at 4 and end is 5.
    const size_t end = quoted ? text.find(kQuote, 1) + 1 : std::min(text.find_first_of(kBlanks), text.size());
    // The dereference holds because the piece passed on is either unquoted or has both quotes.
    return FileNameAndRest{*typedFileName(text.substr(0, end)), std::wstring(withoutLeadingBlanks(text.substr(end)))};
}

std::wstring unclosedQuoteProblem(std::wstring_view typed)
{
    return L"the closing double quote of the file name " + std::wstring(withoutLeadingBlanks(typed)) + L" is missing";
}
