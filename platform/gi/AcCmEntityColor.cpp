#include "gi/AcCmEntityColor.h"

#include <array>
#include <limits>

namespace {

struct Rgb {
    int red;
    int green;
    int blue;
};

constexpr int kFirstWheelIndex = 10;
constexpr int kFirstGreyIndex = 250;

// The hue wheel of indexes 10..249: 24 hues 15 degrees apart, each in five shades of falling value,
// each shade at full and at half saturation. Channels are cut down to whole numbers as the
// host's table has them.
constexpr Rgb wheelColor(int index) {
    constexpr int kValues[] = {255, 165, 127, 76, 38};
    const int offset = index - kFirstWheelIndex;
    const int hue = offset / 10;
    const double value = kValues[(offset % 10) / 2];
    const bool halfSaturated = offset % 2 == 1;
    const double low = halfSaturated ? value * 0.5 : 0.0;

    // Position within one of the six 60-degree sectors, in quarters of the sector.
    const int sector = hue / 4;
    const double rising = low + (value - low) * ((hue % 4) / 4.0);
    const double falling = low + (value - low) * ((4 - hue % 4) / 4.0);
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    switch (sector) {
    case 0:
        r = value;
        g = rising;
        b = low;
        break;
    case 1:
        r = falling;
        g = value;
        b = low;
        break;
    case 2:
        r = low;
        g = value;
        b = rising;
        break;
    case 3:
        r = low;
        g = falling;
        b = value;
        break;
    case 4:
        r = rising;
        g = low;
        b = value;
        break;
    default:
        r = value;
        g = low;
        b = falling;
        break;
    }
    return {static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)};
}

constexpr std::array<Rgb, 256> buildIndexTable() {
    std::array<Rgb, 256> table{};
    table[0] = {255, 255, 255};
    table[1] = {255, 0, 0};
    table[2] = {255, 255, 0};
    table[3] = {0, 255, 0};
    table[4] = {0, 255, 255};
    table[5] = {0, 0, 255};
    table[6] = {255, 0, 255};
    table[7] = {255, 255, 255};
    table[8] = {128, 128, 128};
    table[9] = {192, 192, 192};
    for (int i = kFirstWheelIndex; i < kFirstGreyIndex; ++i)
        table[static_cast<std::size_t>(i)] = wheelColor(i);
    constexpr int kGreys[] = {51, 80, 105, 130, 190, 255};
    for (int i = 0; i < 6; ++i)
        table[static_cast<std::size_t>(kFirstGreyIndex + i)] = {kGreys[i], kGreys[i], kGreys[i]};
    return table;
}

constexpr std::array<Rgb, 256> kIndexTable = buildIndexTable();

Adesk::UInt32 packed(const Rgb& c) {
    return (static_cast<Adesk::UInt32>(c.red) << 16) | (static_cast<Adesk::UInt32>(c.green) << 8) |
           static_cast<Adesk::UInt32>(c.blue);
}

} // namespace

void AcCmEntityColor::setColorIndex(Adesk::UInt16 index) {
    if (index > kACIbyLayer)
        return;
    *this = AcCmEntityColor();
    index_ = index;
    method_ = index == kACIbyLayer ? kByLayer : index == kACIbyBlock ? kByBlock : kByACI;
}

Adesk::UInt16 AcCmEntityColor::colorIndex() const {
    return method_ == kByColor ? lookUpACI(red_, green_, blue_) : index_;
}

Adesk::UInt32 AcCmEntityColor::trueColor() const {
    if (method_ == kByColor)
        return packed({red_, green_, blue_});
    return lookUpRGB(index_);
}

Adesk::UInt32 AcCmEntityColor::lookUpRGB(Adesk::UInt16 colorIndex) {
    return packed(kIndexTable[colorIndex < kIndexTable.size() ? colorIndex : kACIWhite]);
}

Adesk::UInt16 AcCmEntityColor::lookUpACI(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) {
    Adesk::UInt16 nearest = kACIWhite;
    int nearestDistance = std::numeric_limits<int>::max();
    for (Adesk::UInt16 i = 1; i < kACIbyLayer; ++i) {
        const Rgb& c = kIndexTable[i];
        const int dr = c.red - red;
        const int dg = c.green - green;
        const int db = c.blue - blue;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}
