/*
 * Formats wide text in the manner of printf from an array of typed arguments, so a directive is
 * checked against the kind of its argument and no memory is read on the format's word.
 * formatPrintf parses one directive at a time, takes arguments in order through ArgReader and
 * hands both to convert(). Numbers go on to the C library's snprintf with a rebuilt format;
 * characters and text are padded here. A directive that cannot be served is copied to the output
 * as it was written.
 */
#include "mfc/FormatArg.h"

#include "win/Utf8.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale.h>
#include <optional>
#include <vector>

namespace {

// Widths and precisions beyond this are taken as this: a guard against a format that asks for
// gigabytes of padding.
constexpr int kMaxWidth = 100000;

// Keeps the low bytes: a width of 2 gives 0xFFFF. Eight bytes are handled apart because shifting a
// 64-bit value by 64 is undefined.
std::uint64_t widthMask(unsigned width) { return width >= 8 ? ~0ULL : (1ULL << (width * 8)) - 1; }

// The parts of one conversion directive, e.g. "%-08.3lf".
struct Directive {
    std::string flags;
    int width = -1;
    // -1 means not given, which differs from 0: "%f" prints six decimals, "%.f" none.
    int precision = -1;
    unsigned lengthBytes = 0; // 0: the argument's own width
    bool narrow = false;      // h, hh or an upper-case S/C: narrow text or character
    wchar_t conversion = 0;
};

// Hands out the arguments in order, once each, and null when they run out. It only views the
// caller's array, which must outlive it.
class ArgReader {
public:
    explicit ArgReader(std::span<const FormatArg> args) : args_(args) {}
    const FormatArg* next() { return index_ < args_.size() ? &args_[index_++] : nullptr; }

private:
    std::span<const FormatArg> args_;
    size_t index_ = 0;
};

// printf's own number formatting, always in the C locale so that the decimal point does not
// depend on the environment.
std::wstring cFormat(const std::string& format, auto value)
{
    // Created on first use and kept for the rest of the process. uselocale switches the calling
    // thread only, and the previous locale must be put back on the way out.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = uselocale(cLocale);
    std::vector<char> buffer(64);
    int needed = std::snprintf(buffer.data(), buffer.size(), format.c_str(), value);
    // snprintf reports the length it needs without the terminator, so a longer result, such as one
    // padded to width 100, is printed again into a buffer of that length plus one.
    if (needed >= 0 && static_cast<size_t>(needed) >= buffer.size()) {
        buffer.resize(static_cast<size_t>(needed) + 1);
        needed = std::snprintf(buffer.data(), buffer.size(), format.c_str(), value);
    }
    uselocale(previous);
    if (needed < 0)
        return {};
    return std::wstring(buffer.begin(), buffer.begin() + needed);
}

// Rebuilds a directive for snprintf: flags "-", width 8, precision 3 and conversion f give
// "%-8.3f". Width and precision are numbers by now, so no '*' is left in it.
std::string numberFormat(const Directive& directive, const char* length, char conversion)
{
    std::string format = "%" + directive.flags;
    if (directive.width >= 0)
        format += std::to_string(directive.width);
    if (directive.precision >= 0)
        format += "." + std::to_string(directive.precision);
    return format + length + conversion;
}

// printf rounds an exact tie to even; numbers shown to the user round half away from zero.
double awayFromZeroOnTie(double value, int precision)
{
    if (!std::isfinite(value) || precision > 30)
        return value;
    constexpr int kExtraDigits = 25;
    char digits[512];
    // Prints 25 digits beyond the wanted ones to see what would be cut off. For 0.125 at precision
    // 2 that tail is a 5 and zeros, a tie, so the result becomes 0.13. For 1.005 the stored value
    // lies just below, the tail starts with 4 and the value stays as it is.
    const int n = std::snprintf(digits, sizeof digits, "%.*f", precision + kExtraDigits, std::fabs(value));
    if (n <= 0 || static_cast<size_t>(n) >= sizeof digits)
        return value;
    const std::string_view tail(digits + n - kExtraDigits, kExtraDigits);
    if (tail.front() != '5' || tail.find_first_not_of('0', 1) != std::string_view::npos)
        return value;
    // The next double away from zero is enough to lift the value off the tie, and printf then
    // rounds it outwards.
    return std::nextafter(value, value < 0 ? -HUGE_VAL : HUGE_VAL);
}

// Fills with spaces, to the right of the text when the '-' flag is set and otherwise to the left.
// Text longer than the width is not cut.
std::wstring padded(std::wstring text, const Directive& directive)
{
    if (directive.width > 0 && text.size() < static_cast<size_t>(directive.width)) {
        const std::wstring fill(static_cast<size_t>(directive.width) - text.size(), L' ');
        text = directive.flags.find('-') != std::string::npos ? text + fill : fill + text;
    }
    return text;
}

bool isSignedConversion(wchar_t c) { return c == L'd' || c == L'i'; }
bool isUnsignedConversion(wchar_t c) { return c == L'u' || c == L'o' || c == L'x' || c == L'X'; }
bool isRealConversion(wchar_t c)
{
    return c == L'f' || c == L'F' || c == L'e' || c == L'E' || c == L'g' || c == L'G' || c == L'a' || c == L'A';
}

// The formatted argument, or nothing when the argument does not fit the conversion.
std::optional<std::wstring> convert(const Directive& directive, const FormatArg& arg)
{
    const wchar_t c = directive.conversion;
    // Without a byte count in the directive the argument's own size decides how many of its bits
    // count.
    const unsigned width = directive.lengthBytes ? directive.lengthBytes : arg.width();
    if (isSignedConversion(c) || isUnsignedConversion(c)) {
        const auto conversion = static_cast<char>(c);
        if (arg.kind() == FormatArg::Kind::Real) {
            // A real argument given to an integer conversion loses its fraction towards zero: with
            // "%d", 2.9 prints 2 and -2.9 prints -2.
            const double truncated = std::trunc(arg.real());
            return isSignedConversion(c)
                       ? cFormat(numberFormat(directive, "ll", conversion), static_cast<long long>(truncated))
                       : cFormat(numberFormat(directive, "ll", conversion), static_cast<unsigned long long>(truncated));
        }
        if (arg.kind() != FormatArg::Kind::Integer)
            return std::nullopt;
        // The value is cut to its width first and then passed as 64 bits, hence "ll" throughout. A
        // 4-byte -1 under "%x" so prints ffffffff, not sixteen digits.
        return isSignedConversion(c)
                   ? cFormat(numberFormat(directive, "ll", conversion), static_cast<long long>(arg.asSigned(width)))
                   : cFormat(numberFormat(directive, "ll", conversion),
                             static_cast<unsigned long long>(arg.asUnsigned(width)));
    }
    if (isRealConversion(c)) {
        double value = 0.0;
        if (arg.kind() == FormatArg::Kind::Real)
            value = arg.real();
        else if (arg.kind() == FormatArg::Kind::Integer)
            value = static_cast<double>(arg.asSigned(arg.width()));
        else
            return std::nullopt;
        // Only fixed notation gets the changed rounding; e, g and a keep printf's own. A missing
        // precision counts as 6, printf's default.
        if (c == L'f' || c == L'F')
            value = awayFromZeroOnTie(value, directive.precision < 0 ? 6 : directive.precision);
        return cFormat(numberFormat(directive, "", static_cast<char>(c)), value);
    }
    if (c == L'c') {
        if (arg.kind() != FormatArg::Kind::Integer)
            return std::nullopt;
        const auto code = directive.narrow ? static_cast<wchar_t>(arg.asUnsigned(1)) : static_cast<wchar_t>(arg.asUnsigned(width));
        return padded(std::wstring(1, code), directive);
    }
    if (c == L's') {
        if (arg.kind() != FormatArg::Kind::WideText && arg.kind() != FormatArg::Kind::NarrowText)
            return std::nullopt;
        std::wstring text = arg.text();
        // For text the precision is a maximum length: "%.3s" turns abcdef into abc, and the
        // padding comes after the cut.
        if (directive.precision >= 0 && text.size() > static_cast<size_t>(directive.precision))
            text.resize(static_cast<size_t>(directive.precision));
        return padded(std::move(text), directive);
    }
    return std::nullopt;
}

} // namespace

std::int64_t FormatArg::asSigned(unsigned width) const
{
    if (width >= 8)
        return static_cast<std::int64_t>(bits_);
    const std::uint64_t value = bits_ & widthMask(width);
    const std::uint64_t signBit = 1ULL << (width * 8 - 1);
    // Extends the sign without a branch. For one byte, 0xFF ^ 0x80 is 0x7F, and less 0x80 that is
    // -1; 0x7F becomes 0xFF, and less 0x80 it is 127 again.
    return static_cast<std::int64_t>((value ^ signBit) - signBit);
}

std::uint64_t FormatArg::asUnsigned(unsigned width) const { return bits_ & widthMask(width); }

std::wstring FormatArg::text() const
{
    // A null pointer of either kind prints as (null), so callers need not check their strings
    // first.
    if (kind_ == Kind::WideText)
        return wide_ ? std::wstring(wide_) : std::wstring(L"(null)");
    return narrow_ ? fromUtf8(narrow_) : std::wstring(L"(null)");
}

std::wstring formatPrintf(std::wstring_view format, std::span<const FormatArg> args)
{
    std::wstring out;
    ArgReader reader(args);
    size_t i = 0;
    while (i < format.size()) {
        if (format[i] != L'%') {
            out += format[i++];
            continue;
        }
        // Remembers where the directive began, so that it can be copied out unchanged if it cannot
        // be served.
        const size_t start = i++;
        if (i < format.size() && format[i] == L'%') {
            out += L'%';
            ++i;
            continue;
        }
        Directive directive;
        bool fits = true;
        while (i < format.size() && std::wstring_view(L"-+ #0").find(format[i]) != std::wstring_view::npos)
            directive.flags += static_cast<char>(format[i++]);
        // A width or precision: digits, or '*' taking the next argument; nothing when absent.
        auto readNumber = [&]() -> std::optional<int> {
            if (i < format.size() && format[i] == L'*') {
                ++i;
                const FormatArg* arg = reader.next();
                if (!arg || arg->kind() != FormatArg::Kind::Integer) {
                    // Parsing goes on to find the end of the directive, but no value argument is
                    // taken for it any more.
                    fits = false;
                    return std::nullopt;
                }
                return static_cast<int>(std::clamp<std::int64_t>(arg->asSigned(arg->width()), -kMaxWidth, kMaxWidth));
            }
            if (i >= format.size() || format[i] < L'0' || format[i] > L'9')
                return std::nullopt;
            int value = 0;
            // Limited after each digit, so even a very long row of digits cannot overflow the int.
            while (i < format.size() && format[i] >= L'0' && format[i] <= L'9')
                value = std::min(value * 10 + (format[i++] - L'0'), kMaxWidth);
            return value;
        };
        if (const std::optional<int> width = readNumber()) {
            if (*width < 0) // a negative '*' width means left-justified
                directive.flags += '-';
            directive.width = std::abs(*width);
        }
        if (i < format.size() && format[i] == L'.') {
            ++i;
            const std::optional<int> precision = readNumber();
            // A bare dot means precision 0. A negative '*' value becomes -1, the same as no
            // precision at all.
            directive.precision = precision ? std::max(*precision, -1) : 0;
        }
        const std::wstring_view rest = format.substr(i);
        if (rest.starts_with(L"I64") || rest.starts_with(L"ll")) {
            directive.lengthBytes = 8;
            i += rest.starts_with(L"I64") ? 3 : 2;
        } else if (rest.starts_with(L"I32")) {
            directive.lengthBytes = 4;
            i += 3;
        } else if (rest.starts_with(L"hh")) {
            directive.lengthBytes = 1;
            directive.narrow = true;
            i += 2;
        } else if (!rest.empty() && rest.front() == L'h') {
            directive.lengthBytes = 2;
            directive.narrow = true;
            ++i;
        } else if (!rest.empty() && std::wstring_view(L"lLwIzjt").find(rest.front()) != std::wstring_view::npos) {
            ++i; // the argument's own width serves
        }
        // The format ended inside a directive, so "50%" or "%5" at the end comes out as written.
        if (i >= format.size()) {
            out += format.substr(start);
            break;
        }
        directive.conversion = format[i++];
        // Folded to the lower-case letter that convert() knows. The narrow mark matters for
        // characters only; for text the argument's own kind decides.
        if (directive.conversion == L'S' || directive.conversion == L'C') {
            directive.narrow = true;
            directive.conversion = static_cast<wchar_t>(directive.conversion + (L'a' - L'A'));
        }
        // An argument of the wrong kind is used up all the same, so later directives keep their
        // places. With too few arguments, "%d/%d" and the single value 3 give "3/%d".
        const FormatArg* arg = fits ? reader.next() : nullptr;
        std::optional<std::wstring> converted = arg ? convert(directive, *arg) : std::nullopt;
        if (converted)
            out += *converted;
        else
            out += format.substr(start, i - start);
    }
    return out;
}
