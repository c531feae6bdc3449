#include "win/TextCase.h"

#include <algorithm>

namespace {

// The lower-case Latin-1 letters U+00E0..U+00FF and the base letters they sort with; '*' marks
// the division sign. The letters that expand (ß, æ) are handled apart.
constexpr std::wstring_view kLatin1Base = L"aaaaaaaceeeeiiiidnooooo*ouuuuyty";

bool inRange(wchar_t c, wchar_t first, wchar_t last) { return c >= first && c <= last; }

// Latin Extended-A pairs letters as upper/lower on even/odd code points, except in the two runs
// where the pairing is shifted by one, and for the dotted/dotless i and the kra.
bool isLatinExtendedAUpper(wchar_t c)
{
    if (inRange(c, 0x0139, 0x0148) || inRange(c, 0x0179, 0x017E))
        return c % 2 == 1;
    return inRange(c, 0x0100, 0x0177) && c % 2 == 0 && c != 0x0130 && c != 0x0138;
}

bool isLatinExtendedALower(wchar_t c)
{
    if (inRange(c, 0x0139, 0x0148) || inRange(c, 0x0179, 0x017E))
        return c % 2 == 0;
    return inRange(c, 0x0100, 0x0177) && c % 2 == 1 && c != 0x0131 && c != 0x0149 && c != 0x0138;
}

std::wstring collationKey(std::wstring_view text)
{
    std::wstring key;
    key.reserve(text.size());
    for (wchar_t c : text) {
        const wchar_t lower = toLowerChar(c);
        if (lower == 0x00DF) {
            key += L"ss";
        } else if (lower == 0x00E6) {
            key += L"ae";
        } else if (lower == 0x0153) {
            key += L"oe";
        } else if (inRange(lower, 0x00E0, 0x00FF) && kLatin1Base[static_cast<size_t>(lower - 0x00E0)] != L'*') {
            key += kLatin1Base[static_cast<size_t>(lower - 0x00E0)];
        } else {
            key += lower;
        }
    }
    return key;
}

int sign(int value) { return (value > 0) - (value < 0); }

} // namespace

wchar_t toUpperChar(wchar_t c)
{
    if (inRange(c, L'a', L'z'))
        return static_cast<wchar_t>(c - 32);
    if (c < 0x80)
        return c;
    if (inRange(c, 0x00E0, 0x00FE) && c != 0x00F7)
        return static_cast<wchar_t>(c - 32);
    if (c == 0x00FF)
        return 0x0178;
    if (c == 0x0131)
        return L'I';
    if (isLatinExtendedALower(c))
        return static_cast<wchar_t>(c - 1);
    if (c == 0x017F) // long s
        return L'S';
    if (inRange(c, 0x03B1, 0x03C9) && c != 0x03C2)
        return static_cast<wchar_t>(c - 32);
    if (c == 0x03C2) // final sigma
        return 0x03A3;
    if (inRange(c, 0x0430, 0x044F))
        return static_cast<wchar_t>(c - 32);
    if (inRange(c, 0x0450, 0x045F))
        return static_cast<wchar_t>(c - 80);
    return c;
}

wchar_t toLowerChar(wchar_t c)
{
    if (inRange(c, L'A', L'Z'))
        return static_cast<wchar_t>(c + 32);
    if (c < 0x80)
        return c;
    if (inRange(c, 0x00C0, 0x00DE) && c != 0x00D7)
        return static_cast<wchar_t>(c + 32);
    if (c == 0x0178)
        return 0x00FF;
    if (c == 0x0130)
        return L'i';
    if (isLatinExtendedAUpper(c))
        return static_cast<wchar_t>(c + 1);
    if (inRange(c, 0x0391, 0x03A9) && c != 0x03A2)
        return static_cast<wchar_t>(c + 32);
    if (inRange(c, 0x0410, 0x042F))
        return static_cast<wchar_t>(c + 32);
    if (inRange(c, 0x0400, 0x040F))
        return static_cast<wchar_t>(c + 80);
    return c;
}

int compareNoCase(std::wstring_view a, std::wstring_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const wchar_t x = toLowerChar(a[i]);
        const wchar_t y = toLowerChar(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int collate(std::wstring_view a, std::wstring_view b)
{
    const int primary = sign(collationKey(a).compare(collationKey(b)));
    if (primary != 0)
        return primary;
    // Then the letter without a diacritic first, then lower case first ("der" before "Der").
    const int secondary = compareNoCase(a, b);
    return secondary != 0 ? secondary : sign(b.compare(a));
}
