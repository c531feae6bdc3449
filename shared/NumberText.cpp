/*
 * Converts numbers to text and text to numbers. Formatting takes the result of acdbRToS and then
 * adjusts zeros, decimal mark and separators on the finished text. Parsing first cuts the leading
 * numeric part out of the wide text and gives it to from_chars, so trailing characters are ignored
 * and text without a number yields 0. The list splitters apply the same parsers to each piece.
 */
#include "NumberText.h"

#include "db/acdbRToS.h"
#include "db/resbuf.h"

#include <charconv>
#include <climits>
#include <cwctype>
#include <string>

CString intToString(long long value)
{
    // Through to_chars: the wide printf behind to_wstring asks the locale at every call.
    char digits[24];
    // The longest value, -9223372036854775808, has 20 characters and fits the buffer. to_chars
    // writes no terminator, hence the string built from both ends.
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return CString(std::wstring(digits, end));
}

CString doubleToString(double value, int decimals, int mode)
{
    ACHAR buffer[kRToSMaxLength + 1] = {};
    if (acdbRToS(value, AcDbUnits::kDecimal, decimals, buffer) != RTNORM)
        return CString();
    CString text(buffer);
    // Zeros that acdbRToS left out are put back before the mode is applied: with 2 decimals ".5"
    // becomes "0.50" and "3" becomes "3.00".
    if (text.Find(L'.') == 0)
        text.Insert(0, L'0');
    const int point = text.Find(L'.');
    if (point > 0) {
        while (text.GetLength() - point - 1 < decimals)
            text += L'0';
    } else if (decimals > 0) {
        text += L'.';
        text += CString(L'0', decimals);
    }
    // Modes 1 and 3 strip zeros on the left, modes 2 and 3 on the right: "0.50" becomes ".50" in
    // mode 1, "0.5" in mode 2 and ".5" in mode 3.
    if (mode == 1 || mode == 3)
        text.TrimLeft(L'0');
    // Only decimals lose their trailing zeros: 10 stays 10.
    if ((mode == 2 || mode == 3) && text.Find(L'.') >= 0) {
        text.TrimRight(L'0');
        text.TrimRight(L'.');
    }
    return text;
}

bool isZeroText(const CString& text)
{
    bool digit = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text.GetAt(i);
        if (c >= L'1' && c <= L'9')
            return false;
        // At least one 0 is required, so empty text or a lone "-" is not zero, while "-0,00" is.
        digit = digit || c == L'0';
    }
    return digit;
}

CString decimalCommaText(double value, int decimals)
{
    CString text = doubleToString(value, decimals, 0);
    // The comma must be in place before the grouping, which finds the whole part by it and inserts
    // points: 1234567.5 with 2 decimals ends as "1.234.567,50".
    text.Replace(L".", L",");
    insertThousandsSeparators(text);
    return text;
}

CString removeLeadingZero(const CString& text)
{
    return (!text.IsEmpty() && text.GetAt(0) == L'0') ? text.Mid(1) : text;
}

void insertThousandsSeparators(CString& text)
{
    const int comma = text.Find(L',');
    if (comma < 0)
        return;
    const int firstDigit = (comma > 0 && (text.GetAt(0) == L'-' || text.GetAt(0) == L'+')) ? 1 : 0;
    // Working from right to left keeps the remaining positions valid after each insertion. The
    // bound keeps a separator from standing first or right behind a sign: "-123,00" has its comma
    // at 4, and 4 - 3 = 1 is not above 1.
    for (int position = comma - 3; position > firstDigit; position -= 3)
        text.Insert(position, L'.');
}

CString& spaceOutText(CString& text)
{
    text.MakeUpper();
    // Blanks get no extra blank in the loop, so they are doubled beforehand to keep word gaps
    // wider than letter gaps: "ab c" becomes "A B   C".
    text.Replace(L" ", L"  ");
    CString spaced;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text.GetAt(i);
        spaced += c;
        if (c != L' ')
            spaced += L' ';
    }
    text = spaced.TrimRight(L' ');
    return text;
}

namespace {

// The part of the text that reads as a number: leading blanks skipped, then an optional sign and
// digits, with a decimal point and an exponent where reals allow them.
std::string numberPrefix(const CString& text, bool real)
{
    const std::wstring& s = text.str();
    size_t i = 0;
    while (i < s.size() && std::iswspace(static_cast<wint_t>(s[i])))
        ++i;
    std::string number;
    auto takeDigits = [&] {
        size_t count = 0;
        while (i < s.size() && s[i] >= L'0' && s[i] <= L'9') {
            number += static_cast<char>(s[i++]);
            ++count;
        }
        return count;
    };
    if (i < s.size() && (s[i] == L'-' || s[i] == L'+')) {
        // from_chars accepts a minus but no leading plus, so a plus is skipped without being
        // copied.
        if (s[i] == L'-')
            number += '-';
        ++i;
    }
    size_t digits = takeDigits();
    if (!real)
        return number;
    if (i < s.size() && s[i] == L'.') {
        number += '.';
        ++i;
        digits += takeDigits();
    }
    // Digits on either side of the point are enough, so ".5" and "5." are numbers while "-" and
    // "." are not.
    if (digits == 0)
        return std::string();
    if (i + 1 < s.size() && (s[i] == L'e' || s[i] == L'E')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == L'-' || s[j] == L'+'))
            exponent += static_cast<char>(s[j++]);
        // The exponent is copied only when a digit follows, so "3e+" still reads as 3.
        if (j < s.size() && s[j] >= L'0' && s[j] <= L'9') {
            i = j;
            number += exponent;
            takeDigits();
        }
    }
    return number;
}

} // namespace

int textToInt(const CString& text)
{
    const std::string number = numberPrefix(text, false);
    long long value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Numbers beyond long long are reported by from_chars, and the sign picks the limit; those
    // that fit are clamped below, so 3000000000 gives INT_MAX.
    if (error == std::errc::result_out_of_range)
        return number.starts_with('-') ? INT_MIN : INT_MAX;
    if (error != std::errc())
        return 0;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double textToDouble(const CString& text)
{
    const std::string number = numberPrefix(text, true);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A real outside the range of double gives 0, not a limit as in textToInt.
    return error == std::errc() ? value : 0.0;
}

namespace {

template <typename T, typename Read> AcArray<T> splitList(const CString& text, wchar_t separator, Read read)
{
    AcArray<T> values;
    int start = 0;
    for (int end = text.Find(separator); end >= 0; end = text.Find(separator, start)) {
        values.append(read(text.Mid(start, end - start)));
        start = end + 1;
    }
    // The piece behind the last separator is added here, so there is one more value than
    // separators: "1;;3" split at ";" gives 1, 0, 3, and empty text gives a single 0.
    values.append(read(text.Mid(start)));
    return values;
}

} // namespace

AcArray<int> splitIntegers(const CString& text, wchar_t separator)
{
    return splitList<int>(text, separator, textToInt);
}

AcArray<double> splitReals(const CString& text, wchar_t separator)
{
    return splitList<double>(text, separator, textToDouble);
}
