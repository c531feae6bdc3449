#pragma once
#include "rx/Adesk.h"

// The colour of an entity or of a primitive: by layer, by block, an index of the host's 256-colour
// table (ACI), or a true RGB colour.
class AcCmEntityColor {
public:
    // Drawings file the method: the values are fixed.
    enum ColorMethod : Adesk::UInt8 { kByLayer = 0, kByBlock = 1, kByColor = 2, kByACI = 3 };

    static constexpr Adesk::UInt16 kACIbyBlock = 0;
    static constexpr Adesk::UInt16 kACIbyLayer = 256;
    static constexpr Adesk::UInt16 kACIWhite = 7;

    constexpr AcCmEntityColor() = default;
    constexpr AcCmEntityColor(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue)
        : method_(kByColor), red_(red), green_(green), blue_(blue) {}
    static AcCmEntityColor fromColorIndex(Adesk::UInt16 index) {
        AcCmEntityColor color;
        color.setColorIndex(index);
        return color;
    }

    ColorMethod colorMethod() const { return method_; }
    bool isByLayer() const { return method_ == kByLayer; }
    bool isByBlock() const { return method_ == kByBlock; }
    bool isByColor() const { return method_ == kByColor; }
    bool isByACI() const { return method_ == kByACI; }

    // 0 is by block, 256 by layer, 1..255 an index; other values are not a colour and change nothing.
    void setColorIndex(Adesk::UInt16 index);
    // The index of an index colour, 0 by block, 256 by layer; a true colour answers its nearest index.
    Adesk::UInt16 colorIndex() const;
    void setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) {
        *this = AcCmEntityColor(red, green, blue);
    }
    Adesk::UInt8 red() const { return red_; }
    Adesk::UInt8 green() const { return green_; }
    Adesk::UInt8 blue() const { return blue_; }

    // 0x00RRGGBB of a true colour, or of an index colour from the index table (by layer and by
    // block answer the index table's white).
    Adesk::UInt32 trueColor() const;

    // 0x00RRGGBB of index 1..255; 0 and 256 (by block, by layer) answer white, index 7.
    static Adesk::UInt32 lookUpRGB(Adesk::UInt16 colorIndex);
    // The index 1..255 whose table colour lies nearest to the RGB value.
    static Adesk::UInt16 lookUpACI(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue);

    bool operator==(const AcCmEntityColor& other) const = default;

private:
    ColorMethod method_ = kByLayer;
    Adesk::UInt16 index_ = kACIbyLayer;
    Adesk::UInt8 red_ = 0;
    Adesk::UInt8 green_ = 0;
    Adesk::UInt8 blue_ = 0;
};
