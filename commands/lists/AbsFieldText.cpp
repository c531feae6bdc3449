#include "AbsFieldText.h"

namespace {

constexpr wchar_t kReplacement = L'_';
constexpr wchar_t kFieldMark = L'@';
constexpr wchar_t kFirstLatinLetter = 0xC0;
constexpr wchar_t kNoBreakSpace = 0xA0;

// The ASCII spelling of U+00C0 to U+017F (Latin-1 letters and Latin Extended-A); the German
// letters as German spells them without umlauts. Null: no letter (the division sign).
const char* const kLatinLetters[] = {
    "A", "A", "A", "A", "Ae", "A", "AE", "C",    // U+00C0
    "E", "E", "E", "E", "I", "I", "I", "I",      // U+00C8
    "D", "N", "O", "O", "O", "O", "Oe", "x",     // U+00D0
    "O", "U", "U", "U", "Ue", "Y", "Th", "ss",   // U+00D8
    "a", "a", "a", "a", "ae", "a", "ae", "c",    // U+00E0
    "e", "e", "e", "e", "i", "i", "i", "i",      // U+00E8
    "d", "n", "o", "o", "o", "o", "oe", nullptr, // U+00F0
    "o", "u", "u", "u", "ue", "y", "th", "y",    // U+00F8
    "A", "a", "A", "a", "A", "a", "C", "c",      // U+0100
    "C", "c", "C", "c", "C", "c", "D", "d",      // U+0108
    "D", "d", "E", "e", "E", "e", "E", "e",      // U+0110
    "E", "e", "E", "e", "G", "g", "G", "g",      // U+0118
    "G", "g", "G", "g", "H", "h", "H", "h",      // U+0120
    "I", "i", "I", "i", "I", "i", "I", "i",      // U+0128
    "I", "i", "IJ", "ij", "J", "j", "K", "k",    // U+0130
    "k", "L", "l", "L", "l", "L", "l", "L",      // U+0138
    "l", "L", "l", "N", "n", "N", "n", "N",      // U+0140
    "n", "n", "N", "n", "O", "o", "O", "o",      // U+0148
    "O", "o", "OE", "oe", "R", "r", "R", "r",    // U+0150
    "R", "r", "S", "s", "S", "s", "S", "s",      // U+0158
    "S", "s", "T", "t", "T", "t", "T", "t",      // U+0160
    "U", "u", "U", "u", "U", "u", "U", "u",      // U+0168
    "U", "u", "U", "u", "W", "w", "Y", "y",      // U+0170
    "Y", "Z", "z", "Z", "z", "Z", "z", "s",      // U+0178
};
constexpr wchar_t kLastLatinLetter = kFirstLatinLetter + std::size(kLatinLetters) - 1;

bool isPrintableAscii(wchar_t c)
{
    return c >= L' ' && c <= L'~';
}

} // namespace

CString absFieldText(const CString& text)
{
    CString field;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text.GetAt(i);
        if (c == kFieldMark)
            field += kReplacement;
        else if (isPrintableAscii(c))
            field += c;
        else if (c == L'\r' || c == L'\n' || c == L'\t' || c == kNoBreakSpace)
            field += L' ';
        else if (c >= kFirstLatinLetter && c <= kLastLatinLetter && kLatinLetters[c - kFirstLatinLetter] != nullptr)
            field += CString(kLatinLetters[c - kFirstLatinLetter]);
        else
            field += kReplacement;
    }
    return field;
}
