/*
 * Converts handles between 64-bit values and hexadecimal text.
 */
#include "db/AcDbHandle.h"

#include <cwchar>

namespace {
int hexDigitValue(ACHAR c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return -1;
}
// Sixteen digits of four bits fill 64 bits; leading zeros count too.
constexpr std::size_t kMaxHexDigits = 16;
} // namespace

// Malformed text leaves a null handle, with no error reported.
AcDbHandle::AcDbHandle(const ACHAR* hexText) { fromText(hexText, *this); }

bool AcDbHandle::fromText(const ACHAR* hexText, AcDbHandle& handle)
{
    // Cleared first, so each failing return leaves a null handle.
    handle.setNull();
    if (hexText == nullptr || *hexText == L'\0')
        return false;
    Adesk::UInt64 value = 0;
    std::size_t digits = 0;
    for (const ACHAR* c = hexText; *c != L'\0'; ++c, ++digits) {
        int digit = hexDigitValue(*c);
        if (digit < 0 || digits == kMaxHexDigits)
            return false;
        // For "1F", 1 shifts to 16 and F makes it 31.
        value = (value << 4) | static_cast<Adesk::UInt64>(digit);
    }
    handle = AcDbHandle(value);
    return true;
}

std::wstring AcDbHandle::text() const
{
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    if (value_ == 0)
        return L"0";
    std::wstring text;
    // Digits come out lowest first, hence the insertion at the front: 31 gives F, then 1F.
    for (Adesk::UInt64 v = value_; v != 0; v >>= 4)
        text.insert(text.begin(), kDigits[v & 0xF]);
    return text;
}

bool AcDbHandle::getIntoAsciiBuffer(ACHAR* buffer, std::size_t bufferLength) const
{
    std::wstring digits = text();
    // The length must leave room for the terminator: "1F" needs 3.
    if (buffer == nullptr || bufferLength <= digits.size())
        return false;
    std::wmemcpy(buffer, digits.c_str(), digits.size() + 1);
    return true;
}
