#pragma once
#include "gi/AcCmEntityColor.h"
#include "rx/Acad.h"

#include <string>

class AcDbDwgFiler;

// The colour of an entity or layer as the database stores it: by layer (index 256), by block
// (index 0), an index 1..255, or a true RGB colour, which may be a colour of a colour book (its
// colour and book names beside the RGB value).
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

    // Each setter makes a new colour: the names of a colour book colour go with it.
    // An index outside 0..256 changes nothing and answers eInvalidInput.
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 index);
    Adesk::UInt16 colorIndex() const { return color_.colorIndex(); }
    Acad::ErrorStatus setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue);
    Adesk::UInt8 red() const { return color_.red(); }
    Adesk::UInt8 green() const { return color_.green(); }
    Adesk::UInt8 blue() const { return color_.blue(); }
    void setByLayer() { *this = AcCmColor(AcCmEntityColor::fromColorIndex(kByLayer)); }
    void setByBlock() { *this = AcCmColor(AcCmEntityColor::fromColorIndex(kByBlock)); }

    // The colour's name in its colour book, and the book's; only a true colour has them
    // (eNotApplicable otherwise). Null when the colour has none.
    Acad::ErrorStatus setNames(const ACHAR* colorName, const ACHAR* bookName);
    const ACHAR* colorName() const { return colorName_.empty() ? nullptr : colorName_.c_str(); }
    const ACHAR* bookName() const { return bookName_.empty() ? nullptr : bookName_.c_str(); }
    bool hasColorName() const { return !colorName_.empty(); }
    bool hasBookName() const { return !bookName_.empty(); }

    const AcCmEntityColor& entityColor() const { return color_; }
    // 0x00RRGGBB; index colours answer their table colour.
    Adesk::UInt32 getRGB() const { return color_.trueColor(); }

    bool operator==(const AcCmColor& other) const = default;

    // The colour as the host writes it for a system variable or a prompt: "BYLAYER", "BYBLOCK",
    // an index "1".."255" or a true colour "RGB:255,128,0"; reading takes any case.
    std::wstring text() const;
    // False (the colour unchanged) for a text that names no colour.
    bool setFromText(const std::wstring& text);

    // The one filing of a colour, for entities, layers and dimension styles.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
    AcCmEntityColor color_;
    std::wstring colorName_;
    std::wstring bookName_;
};
