#pragma once
#include "gi/AcCmEntityColor.h"
#include "rx/Acad.h"

class AcDbDwgFiler;

// The colour of an entity or layer as the database stores it: by layer (index 256), by block
// (index 0), an index 1..255, or a true RGB colour.
class AcCmColor {
public:
    static constexpr Adesk::UInt16 kByBlock = AcCmEntityColor::kACIbyBlock;
    static constexpr Adesk::UInt16 kByLayer = AcCmEntityColor::kACIbyLayer;

    AcCmColor() = default;
    explicit AcCmColor(const AcCmEntityColor& color) : color_(color) {}

    AcCmEntityColor::ColorMethod colorMethod() const { return color_.colorMethod(); }
    bool isByLayer() const { return color_.isByLayer(); }
    bool isByBlock() const { return color_.isByBlock(); }
    bool isByACI() const { return color_.isByACI(); }
    bool isByColor() const { return color_.isByColor(); }

    // An index outside 0..256 changes nothing and answers eInvalidInput.
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 index);
    Adesk::UInt16 colorIndex() const { return color_.colorIndex(); }
    Acad::ErrorStatus setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue);
    Adesk::UInt8 red() const { return color_.red(); }
    Adesk::UInt8 green() const { return color_.green(); }
    Adesk::UInt8 blue() const { return color_.blue(); }
    void setByLayer() { color_.setColorIndex(kByLayer); }
    void setByBlock() { color_.setColorIndex(kByBlock); }

    const AcCmEntityColor& entityColor() const { return color_; }
    // 0x00RRGGBB; index colours answer their table colour.
    Adesk::UInt32 getRGB() const { return color_.trueColor(); }

    bool operator==(const AcCmColor& other) const = default;

    // The one filing of a colour, for entities, layers and dimension styles.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
    AcCmEntityColor color_;
};
