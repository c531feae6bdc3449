/*
 * Converts between wide strings, one code point to each wchar_t, and UTF-8. Encoding goes
 * character by character through appendUtf8. Decoding reads a lead byte, which fixes the length of
 * the sequence, then takes continuation bytes for as long as they fit. Neither direction fails:
 * what cannot be converted becomes kReplacement.
 */
#include "win/Utf8.h"

#include <type_traits>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

void appendUtf8(std::string& out, char32_t c)
{
    // Replaced before the length is chosen, so the branches below see only code points that UTF-8
    // can carry.
    if (c > kMaxCodePoint || isSurrogate(c))
        c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC, for example, splits into 2, 0x02 and 0x2C and gives E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The valid range of the second byte depends on the lead byte: this is what excludes overlong
// forms, surrogates and values above U+10FFFF.
bool secondByteFits(unsigned char lead, unsigned char second)
{
    // E0 80 would start an overlong form, ED A0 would give U+D800, and F4 90 would give U+110000.
    switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return isContinuation(second);
    }
}

} // namespace

std::string toUtf8(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    // Surrogate halves are not joined into pairs: each becomes its own U+FFFD.
    for (wchar_t c : text)
        appendUtf8(out, static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(c)));
    return out;
}

std::wstring fromUtf8(std::string_view text)
{
    std::wstring out;
    // Enough for the whole result, as each character written uses up at least one byte.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += static_cast<wchar_t>(lead);
            ++i;
            continue;
        }
        // Stays 0 for a byte that cannot lead: a continuation byte, C0 and C1 (overlong forms
        // only), and F5 upwards (beyond U+10FFFF).
        size_t length = 0;
        char32_t c = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        }
        size_t used = 1;
        bool valid = length != 0;
        while (valid && used < length) {
            if (i + used >= text.size()) {
                valid = false;
                break;
            }
            const auto next = static_cast<unsigned char>(text[i + used]);
            if (used == 1 ? !secondByteFits(lead, next) : !isContinuation(next)) {
                valid = false;
                break;
            }
            // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            c = (c << 6) | (next & 0x3F);
            ++used;
        }
        out += static_cast<wchar_t>(valid ? c : kReplacement);
        // Skips only the bytes accepted, so the one that broke the sequence is read again as a
        // lead: E2 82 41 gives U+FFFD, then "A".
        i += used;
    }
    return out;
}
