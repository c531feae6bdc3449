/*
 * Turns text into bytes and back through two 128-entry tables that hold the characters of the
 * upper half of each code page; bytes below 0x80 pass through unchanged. upperHalf picks the table
 * for a code page, and its null answer is how the other functions recognise an unsupported one.
 * Encoding searches a table for the character, decoding indexes it by byte, so a table's order is
 * its meaning. The tables are constants, and no state is kept between calls.
 */
#include "win/CodePages.h"

#include <algorithm>
#include <array>

namespace {

// Marks the bytes a code page leaves undefined. U+FFFF is not a character, so it cannot collide
// with a real entry.
constexpr char16_t kUndefined = 0xFFFF;

// The characters of the bytes 0x80 to 0xFF; below 0x80 both are ASCII.
constexpr std::array<char16_t, 128> kCentralEurope = {
    0x20AC, 0xFFFF, 0x201A, 0xFFFF, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFF, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0xFFFF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFF, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// Built at compile time: the first 32 entries come from kLow, and from 0xA0 on byte and character
// have the same number, so entry 32 is U+00A0 and entry 127 is U+00FF.
constexpr std::array<char16_t, 128> kWestern = [] {
    std::array<char16_t, 128> table{};
    constexpr char16_t kLow[32] = {0x20AC, 0xFFFF, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFF, 0x017D, 0xFFFF,
                                   0xFFFF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFF, 0x017E, 0x0178};
    for (int i = 0; i < 32; ++i)
        table[i] = kLow[i];
    // The rest is Latin-1.
    for (int i = 32; i < 128; ++i)
        table[i] = static_cast<char16_t>(0x80 + i);
    return table;
}();

const std::array<char16_t, 128>* upperHalf(UINT codePage)
{
    if (codePage == kCodePageCentralEurope)
        return &kCentralEurope;
    if (codePage == kCodePageWestern)
        return &kWestern;
    return nullptr;
}

// The byte is 0x80 plus the character's place in the table: U+0160 stands at index 10 of
// kCentralEurope and becomes 0x8A. usedDefault is set on a miss and never cleared here, so one
// flag can gather the result of a whole text.
char toByte(const std::array<char16_t, 128>& table, wchar_t c, bool& usedDefault)
{
    if (c >= 0 && c < 0x80)
        return static_cast<char>(c);
    const auto found = std::find(table.begin(), table.end(), static_cast<char16_t>(c));
    // Without the first test U+FFFF would match an undefined slot. The second is needed because
    // wchar_t has 32 bits on Linux and the search compares 16: U+120AC would otherwise pass for
    // U+20AC.
    if (c != kUndefined && c <= 0xFFFF && found != table.end())
        return static_cast<char>(0x80 + (found - table.begin()));
    usedDefault = true;
    return '?';
}

} // namespace

bool isSupportedCodePage(UINT codePage)
{
    return upperHalf(codePage) != nullptr;
}

UINT codePageHolding(std::wstring_view text)
{
    // Encodes just to see whether a "?" had to stand in. "Ø" (U+00D8) is missing from 1250 and
    // present in 1252, so it gives 1252; an empty text gives 1250.
    for (const UINT codePage : {kCodePageCentralEurope, kCodePageWestern}) {
        bool usedDefault = false;
        for (const wchar_t c : text)
            toByte(*upperHalf(codePage), c, usedDefault);
        if (!usedDefault)
            return codePage;
    }
    return kCodePageCentralEurope;
}

std::string toCodePage(UINT codePage, std::wstring_view text)
{
    const std::array<char16_t, 128>* table = upperHalf(codePage);
    std::string bytes;
    if (table == nullptr)
        return bytes;
    bytes.reserve(text.size());
    bool usedDefault = false;
    for (wchar_t c : text)
        bytes.push_back(toByte(*table, c, usedDefault));
    return bytes;
}

std::wstring fromCodePage(UINT codePage, std::string_view bytes)
{
    const std::array<char16_t, 128>* table = upperHalf(codePage);
    std::wstring text;
    if (table == nullptr)
        return text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        // A plain char may be signed; without the cast 0x8A could be negative and pass as ASCII
        // instead of reaching index 10.
        const auto value = static_cast<unsigned char>(byte);
        const char16_t c = value < 0x80 ? value : (*table)[value - 0x80];
        text.push_back(c == kUndefined ? L'\xFFFD' : static_cast<wchar_t>(c));
    }
    return text;
}
