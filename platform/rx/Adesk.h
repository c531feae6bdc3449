#pragma once
// Fixed-size integer types and the host's character type.
#include <cstdint>

using ACHAR = wchar_t;

namespace Adesk {
using Int8 = std::int8_t;
using UInt8 = std::uint8_t;
using Int16 = std::int16_t;
using UInt16 = std::uint16_t;
using Int32 = std::int32_t;
using UInt32 = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using Boolean = bool;
using IntPtr = std::intptr_t;
using UIntPtr = std::uintptr_t;
// Tags the primitives of a drawing for picking sub-entities.
using GsMarker = std::intptr_t;
constexpr Boolean kFalse = false;
constexpr Boolean kTrue = true;
} // namespace Adesk
