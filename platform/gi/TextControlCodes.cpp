/*
 * Replaces the control codes of a text in one pass from left to right. The loop finds a lead-in
 * and a helper reads the code behind it, appends the character and answers how many characters it
 * used. On 0 the helper has appended nothing, and the lead-in is copied as written.
 */
#include "gi/TextControlCodes.h"

#include <cwctype>

namespace {

constexpr wchar_t kDegreeSign = L'\u00B0';
constexpr wchar_t kPlusMinusSign = L'\u00B1';
constexpr wchar_t kDiameterSign = L'\u2205';

// A position past the end counts as no digit, so callers need no length check.
bool isDigitAt(std::wstring_view text, std::size_t i) {
    return i < text.size() && std::iswdigit(text[i]);
}

int hexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

// "%%" followed by a code at text[i]; answers the characters used, 0 for no code.
std::size_t expandPercentCode(std::wstring_view text, std::size_t i, std::wstring& out) {
    if (i >= text.size())
        return 0;
    // Lower-cased first, so "%%D" works like "%%d".
    switch (std::towlower(text[i])) {
    case L'd':
        out += kDegreeSign;
        return 1;
    case L'p':
        out += kPlusMinusSign;
        return 1;
    case L'c':
        out += kDiameterSign;
        return 1;
    case L'%':
        out += L'%';
        return 1;
    // Answering 1 without appending makes the switch vanish; 0 would leave it in the text.
    case L'u':
    case L'o':
        return 1;
    default:
        break;
    }
    if (isDigitAt(text, i) && isDigitAt(text, i + 1) && isDigitAt(text, i + 2)) {
        // "%%065" gives 0 * 100 + 6 * 10 + 5 = 65, an "A". A fourth digit is ordinary text.
        out +=
            static_cast<wchar_t>((text[i] - L'0') * 100 + (text[i + 1] - L'0') * 10 + (text[i + 2] - L'0'));
        return 3;
    }
    return 0;
}

// "\U+" followed by four hex digits at text[i]; answers the characters used, 0 for no code.
std::size_t expandUnicodeCode(std::wstring_view text, std::size_t i, std::wstring& out) {
    constexpr std::size_t kDigits = 4;
    if (i + kDigits > text.size())
        return 0;
    int code = 0;
    for (std::size_t k = 0; k < kDigits; ++k) {
        const int digit = hexValue(text[i + k]);
        if (digit < 0)
            return 0;
        // "2205" runs through 2, 34 and 544 to 8709, which is 0x2205.
        code = code * 16 + digit;
    }
    out += static_cast<wchar_t>(code);
    return kDigits;
}

} // namespace

std::wstring expandTextControlCodes(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, 2) == L"%%") {
            if (std::size_t used = expandPercentCode(text, i + 2, out)) {
                i += 2 + used;
                continue;
            }
        } else if (text.substr(i, 3) == L"\\U+" || text.substr(i, 3) == L"\\u+") {
            if (std::size_t used = expandUnicodeCode(text, i + 3, out)) {
                i += 3 + used;
                continue;
            }
        }
        // Output is not scanned again: "%%%%d" becomes "%%d", not a degree sign.
        out += text[i++];
    }
    return out;
}

std::wstring shownText(const wchar_t* text, int length, bool raw) {
    if (text == nullptr)
        return {};
    std::wstring_view whole(text);
    // A negative or too large length means the whole string, which must be null-terminated. The
    // cut comes before the expansion, so "%%d" cut to 2 shows "%%".
    if (length >= 0 && static_cast<std::size_t>(length) < whole.size())
        whole = whole.substr(0, static_cast<std::size_t>(length));
    return raw ? std::wstring(whole) : expandTextControlCodes(whole);
}
