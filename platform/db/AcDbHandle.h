#pragma once
#include "rx/Adesk.h"

#include <cstddef>
#include <string>

// The persistent name of an object inside its drawing: a 64-bit number, written as up to 16
// upper-case hexadecimal digits without leading zeros ("0" for the null handle).
class AcDbHandle {
public:
    static constexpr std::size_t kStrSiz = 17; // 16 digits and the terminator

    constexpr AcDbHandle() = default;
    constexpr AcDbHandle(Adesk::UInt64 value) : value_(value) {}
    constexpr AcDbHandle(Adesk::UInt32 low, Adesk::UInt32 high)
        : value_((static_cast<Adesk::UInt64>(high) << 32) | low)
    {
    }
    // Text that is not 1 to 16 hexadecimal digits gives the null handle.
    explicit AcDbHandle(const ACHAR* hexText);

    // Answers false (and leaves the handle null) for text that is not 1 to 16 hexadecimal digits.
    static bool fromText(const ACHAR* hexText, AcDbHandle& handle);

    constexpr bool isNull() const { return value_ == 0; }
    constexpr void setNull() { value_ = 0; }
    constexpr Adesk::UInt64 value() const { return value_; }
    constexpr Adesk::UInt32 low() const { return static_cast<Adesk::UInt32>(value_); }
    constexpr Adesk::UInt32 high() const { return static_cast<Adesk::UInt32>(value_ >> 32); }
    constexpr operator Adesk::UInt64() const { return value_; }

    // Answers false when the buffer is too small (kStrSiz always suffices).
    bool getIntoAsciiBuffer(ACHAR* buffer, std::size_t bufferLength = kStrSiz) const;
    std::wstring text() const;

    AcDbHandle& operator++()
    {
        ++value_;
        return *this;
    }
    AcDbHandle operator++(int)
    {
        AcDbHandle before = *this;
        ++value_;
        return before;
    }
    constexpr bool operator==(const AcDbHandle& other) const { return value_ == other.value_; }
    constexpr bool operator!=(const AcDbHandle& other) const { return value_ != other.value_; }
    constexpr bool operator<(const AcDbHandle& other) const { return value_ < other.value_; }
    constexpr bool operator>(const AcDbHandle& other) const { return value_ > other.value_; }

private:
    Adesk::UInt64 value_ = 0;
};
