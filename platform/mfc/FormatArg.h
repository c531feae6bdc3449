#pragma once
// One argument of a printf-style wide format, captured with its type so that the formatter never
// reads a value as something it is not (the host's formats are not checked by the compiler).
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

class FormatArg {
public:
    enum class Kind { Integer, Real, WideText, NarrowText };

    template <std::integral T> FormatArg(T value) : kind_(Kind::Integer), bytes_(sizeof(T))
    {
        if constexpr (std::is_signed_v<T>)
            bits_ = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
        else
            bits_ = static_cast<std::uint64_t>(value);
        signed_ = std::is_signed_v<T>;
    }
    template <typename T>
        requires std::is_enum_v<T>
    FormatArg(T value) : FormatArg(static_cast<std::underlying_type_t<T>>(value))
    {
    }
    template <std::floating_point T> FormatArg(T value) : kind_(Kind::Real), real_(static_cast<double>(value)) {}
    FormatArg(const wchar_t* text) : kind_(Kind::WideText), wide_(text) {}
    FormatArg(const char* text) : kind_(Kind::NarrowText), narrow_(text) {}
    FormatArg(const std::wstring& text) : FormatArg(text.c_str()) {}

    Kind kind() const { return kind_; }
    // The integer as a value of the given width (in bytes), read as signed or unsigned the way C
    // reinterprets an argument of one width and signedness under a conversion of another.
    std::int64_t asSigned(unsigned width) const;
    std::uint64_t asUnsigned(unsigned width) const;
    unsigned width() const { return bytes_; }
    double real() const { return real_; }
    // Text arguments, wide or narrow (UTF-8), as wide text; null pointers read "(null)".
    std::wstring text() const;

private:
    Kind kind_;
    std::uint64_t bits_ = 0;
    unsigned bytes_ = 0;
    bool signed_ = false;
    double real_ = 0.0;
    const wchar_t* wide_ = nullptr;
    const char* narrow_ = nullptr;
};

// printf-style formatting with the host's wide conventions: %s and %c take the wide kind of text,
// %S and %C (or %hs, %hc) the narrow kind; either kind of text argument is accepted by both. A
// conversion without a fitting argument is copied to the output as written. %f rounds ties half
// away from zero.
std::wstring formatPrintf(std::wstring_view format, std::span<const FormatArg> args);
