#pragma once
// The layout of the drawing file, shared by its writer and reader. All numbers little-endian.
//
//   magic            8 bytes  "KOBARDWG"
//   format version   UInt32   kDrawingFormatVersion
//   header section   UInt32 count, then per variable: name (UInt32 length + UTF-8), UInt8 type,
//                    UInt32 value length, value
//   root objects     UInt32 count (kRootObjectCount), then a UInt64 handle each
//   next handle      UInt64
//   class table      UInt32 count, then per class: name, parent name, DXF name, application
//                    name (strings), UInt32 proxy flags, UInt32 DWG version, UInt32 maintenance
//                    version, UInt8 flags (bit 0: an entity class)
//   records          UInt32 count, then per object in handle order: UInt32 class index, UInt64
//                    handle, UInt64 owner handle (0: none), UInt32 length + the bytes of its
//                    dwgOutFields, UInt32 length + its proxy graphics (empty unless kept)
//   checksum         UInt64: FNV-1a (64-bit) of every byte before it, taken as little-endian
//                    64-bit words, the last one filled up with zero bytes
//
// Erased objects are not written. Ids are written as handles, 0 for the null id.
#include "rx/Adesk.h"

#include <compare>
#include <cstddef>
#include <string>

inline constexpr char kDrawingMagic[8] = {'K', 'O', 'B', 'A', 'R', 'D', 'W', 'G'};
inline constexpr Adesk::UInt32 kDrawingFormatVersion = 1;
inline constexpr std::size_t kDrawingChecksumSize = 8;
inline constexpr Adesk::UInt8 kEntityClassFlag = 0x1;

// The checksum of bytes that arrive in pieces.
class DrawingChecksum {
public:
    void add(const Adesk::UInt8* data, std::size_t size);
    Adesk::UInt64 value() const;

private:
    void addWord(Adesk::UInt64 word);

    Adesk::UInt64 hash_ = 0xcbf29ce484222325ULL;
    Adesk::UInt8 pending_[8] = {};
    std::size_t pendingSize_ = 0;
};

Adesk::UInt64 drawingChecksum(const Adesk::UInt8* data, std::size_t size);

// A row of the class table: what a drawing says about the class of its records.
struct DrawingClass {
    std::wstring name;
    std::wstring parentName;
    std::wstring dxfName;
    std::wstring appName;
    Adesk::UInt32 proxyFlags = 0;
    Adesk::UInt32 dwgVersion = 0;
    Adesk::UInt32 maintenanceVersion = 0;
    Adesk::UInt8 flags = 0;

    bool isEntity() const { return (flags & kEntityClassFlag) != 0; }
    auto operator<=>(const DrawingClass&) const = default;
};
