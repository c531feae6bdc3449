/*
 * Decides whether a text fits a wild-card pattern. The pattern is first split at its commas, then
 * the alternatives are tried in turn against the whole text, and the first success ends the
 * search. A star is resolved by recursion; every other element uses up exactly one character.
 */
#include "ed/WildcardMatch.h"

#include "win/TextCase.h"

#include <cwctype>
#include <string>
#include <vector>

namespace {

bool sameLetter(wchar_t a, wchar_t b) { return toUpperChar(a) == toUpperChar(b); }

// One alternative, matched from the given positions: returns whether the rest matches.
bool matchFrom(std::wstring_view text, size_t t, std::wstring_view pattern, size_t p)
{
    while (p < pattern.size()) {
        const wchar_t c = pattern[p];
        if (c == L'*') {
            // The star first takes nothing, then one character more each time. With k equal to the
            // text length the rest of the pattern meets an empty text, which lets "A*" match "A".
            for (size_t k = t; k <= text.size(); ++k)
                if (matchFrom(text, k, pattern, p + 1))
                    return true;
            return false;
        }
        if (t >= text.size())
            return false;
        const wchar_t ch = text[t];
        if (c == L'`' && p + 1 < pattern.size()) {
            if (!sameLetter(ch, pattern[p + 1]))
                return false;
            p += 2;
        } else if (c == L'[') {
            size_t q = p + 1;
            const bool negated = q < pattern.size() && pattern[q] == L'~';
            if (negated)
                ++q;
            bool found = false;
            size_t first = q;
            // A ] right after the opening, or after its ~, is a member and not the end.
            for (; q < pattern.size() && (pattern[q] != L']' || q == first); ++q) {
                // A hyphen just before the closing bracket is a plain member: [a-] takes a or -.
                // Range ends are compared in upper case, so [a-c] takes B.
                if (q + 2 < pattern.size() && pattern[q + 1] == L'-' && pattern[q + 2] != L']') {
                    const wchar_t low = toUpperChar(pattern[q]);
                    const wchar_t high = toUpperChar(pattern[q + 2]);
                    found = found || (toUpperChar(ch) >= low && toUpperChar(ch) <= high);
                    q += 2;
                } else {
                    found = found || sameLetter(ch, pattern[q]);
                }
            }
            // An unclosed set matches nothing, negated or not.
            if (q >= pattern.size() || found == negated)
                return false;
            p = q + 1;
        } else if (c == L'?') {
            ++p;
        } else if (c == L'#') {
            if (!std::iswdigit(ch))
                return false;
            ++p;
        } else if (c == L'@') {
            if (!std::iswalpha(ch) && toUpperChar(ch) == toLowerChar(ch))
                return false;
            ++p;
        } else if (c == L'.') {
            if (std::iswalnum(ch) || toUpperChar(ch) != toLowerChar(ch))
                return false;
            ++p;
        } else {
            if (!sameLetter(ch, c))
                return false;
            ++p;
        }
        ++t;
    }
    return t == text.size();
}

std::vector<std::wstring> alternatives(std::wstring_view pattern)
{
    // An empty pattern still gives one empty alternative, which matches only an empty text.
    std::vector<std::wstring> result(1);
    bool inSet = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const wchar_t c = pattern[i];
        // The backquote stays in the piece because matchFrom still has to see it.
        if (c == L'`' && i + 1 < pattern.size()) {
            result.back() += c;
            result.back() += pattern[++i];
            continue;
        }
        if (c == L'[')
            inSet = true;
        else if (c == L']')
            inSet = false;
        if (c == L',' && !inSet)
            result.emplace_back();
        else
            result.back() += c;
    }
    return result;
}

} // namespace

bool wildcardMatch(std::wstring_view text, std::wstring_view pattern)
{
    for (const std::wstring& alternative : alternatives(pattern)) {
        // One fitting alternative is enough: "~A*,AB" takes Beta by the first and AB by the
        // second.
        const bool negated = !alternative.empty() && alternative.front() == L'~';
        const std::wstring_view body = negated ? std::wstring_view(alternative).substr(1) : std::wstring_view(alternative);
        if (matchFrom(text, 0, body, 0) != negated)
            return true;
    }
    return false;
}
