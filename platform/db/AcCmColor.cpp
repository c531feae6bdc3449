/*
 * Sets a colour by index, RGB value or name, and carries it to and from drawing filers and text.
 * Setters replace the whole colour, so names have to be set after the RGB value they belong to.
 * The filed form and the text form each have a writer and a reader that must change together.
 * Names travel through the filer but not through the text.
 */
#include "db/AcCmColor.h"

#include "db/AcDbDwgFiler.h"
#include "mfc/CString.h"

#include <cstdio>
#include <cwctype>

namespace {

// A true colour files, where other colours file their index, which of its names follow the RGB
// value.
constexpr Adesk::UInt16 kColorNameFiled = 0x1;
// The two flags are separate bits, so a colour with both names files 3.
constexpr Adesk::UInt16 kBookNameFiled = 0x2;

} // namespace

Acad::ErrorStatus AcCmColor::setColorIndex(Adesk::UInt16 index)
{
    if (index > kByLayer)
        return Acad::eInvalidInput;
    *this = AcCmColor(AcCmEntityColor::fromColorIndex(index));
    return Acad::eOk;
}

Acad::ErrorStatus AcCmColor::setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue)
{
    *this = AcCmColor(AcCmEntityColor(red, green, blue));
    return Acad::eOk;
}

Acad::ErrorStatus AcCmColor::setNames(const ACHAR* colorName, const ACHAR* bookName)
{
    // Names belong to RGB colours alone. dwgInFields reads names for no other kind, so filing one
    // elsewhere would put the stream out of step.
    if (!isByColor())
        return Acad::eNotApplicable;
    colorName_ = colorName != nullptr ? colorName : L"";
    bookName_ = bookName != nullptr ? bookName : L"";
    return Acad::eOk;
}

Acad::ErrorStatus AcCmColor::dwgOutFields(AcDbDwgFiler* filer) const
{
    const Adesk::UInt16 namesFiled =
        (hasColorName() ? kColorNameFiled : 0) | (hasBookName() ? kBookNameFiled : 0);
    filer->writeUInt8(static_cast<Adesk::UInt8>(color_.colorMethod()));
    // One slot serves two purposes: an RGB colour files its name flags here, other colours their
    // index. With just a book name the slot holds 2 and a single string follows the RGB bytes.
    filer->writeUInt16(color_.isByColor() ? namesFiled : color_.colorIndex());
    filer->writeUInt8(color_.red());
    filer->writeUInt8(color_.green());
    filer->writeUInt8(color_.blue());
    if (hasColorName())
        filer->writeString(colorName_.c_str());
    if (hasBookName())
        filer->writeString(bookName_.c_str());
    return filer->filerStatus();
}

Acad::ErrorStatus AcCmColor::dwgInFields(AcDbDwgFiler* filer)
{
    Adesk::UInt8 method = 0;
    Adesk::UInt16 index = 0;
    Adesk::UInt8 red = 0;
    Adesk::UInt8 green = 0;
    Adesk::UInt8 blue = 0;
    filer->readUInt8(&method);
    filer->readUInt16(&index);
    filer->readUInt8(&red);
    filer->readUInt8(&green);
    filer->readUInt8(&blue);
    // Nothing is interpreted until all five fixed fields were read, so a failed read leaves the
    // colour unchanged.
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    switch (method) {
    case AcCmEntityColor::kByLayer:
        setByLayer();
        break;
    case AcCmEntityColor::kByBlock:
        setByBlock();
        break;
    case AcCmEntityColor::kByColor: {
        // Bits other than the two name flags are refused before the colour is touched.
        if ((index & ~(kColorNameFiled | kBookNameFiled)) != 0) {
            filer->setFilerStatus(Acad::eInvalidInput);
            return filer->filerStatus();
        }
        // The RGB value goes first, because setRGB replaces the whole object and would wipe names
        // stored before it.
        setRGB(red, green, blue);
        CString colorName;
        CString bookName;
        if ((index & kColorNameFiled) != 0)
            filer->readString(colorName);
        if ((index & kBookNameFiled) != 0)
            filer->readString(bookName);
        colorName_ = colorName.GetString();
        bookName_ = bookName.GetString();
        break;
    }
    case AcCmEntityColor::kByACI:
        // ByBlock and ByLayer are filed by methods of their own, so an index outside 1 to 255 is
        // invalid here.
        if (index < 1 || index > 255) {
            filer->setFilerStatus(Acad::eInvalidInput);
            return filer->filerStatus();
        }
        setColorIndex(index);
        break;
    default:
        filer->setFilerStatus(Acad::eInvalidInput);
        break;
    }
    // A failure while reading the names also comes out here, after the RGB value has been set.
    return filer->filerStatus();
}

std::wstring AcCmColor::text() const
{
    if (isByLayer())
        return L"BYLAYER";
    if (isByBlock())
        return L"BYBLOCK";
    if (isByColor())
        return L"RGB:" + std::to_wstring(red()) + L"," + std::to_wstring(green()) + L"," + std::to_wstring(blue());
    return std::to_wstring(colorIndex());
}

bool AcCmColor::setFromText(const std::wstring& text)
{
    // Upper case makes the comparison ignore case, so "ByLayer" and "rgb:1,2,3" are accepted.
    std::wstring upper = text;
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    if (upper == L"BYLAYER") {
        setByLayer();
        return true;
    }
    if (upper == L"BYBLOCK") {
        setByBlock();
        return true;
    }
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    wchar_t rest = 0;
    // The last conversion catches trailing characters: "RGB:1,2,3" gives 3 matches, "RGB:1,2,3x"
    // gives 4. The latter falls through to the index scan, which finds no digit at the R, and is
    // refused.
    if (std::swscanf(upper.c_str(), L"RGB:%u,%u,%u%lc", &red, &green, &blue, &rest) == 3) {
        if (red > 255 || green > 255 || blue > 255)
            return false;
        return setRGB(static_cast<Adesk::UInt8>(red), static_cast<Adesk::UInt8>(green),
                      static_cast<Adesk::UInt8>(blue)) == Acad::eOk;
    }
    unsigned index = 0;
    // The same trick applies: "7" gives 1 match, "7x" gives 2 and is refused. 0 and 256 are
    // refused as well, since ByBlock and ByLayer are written as words. On false the colour is
    // unchanged.
    if (std::swscanf(upper.c_str(), L"%u%lc", &index, &rest) == 1 && index >= 1 && index <= 255)
        return setColorIndex(static_cast<Adesk::UInt16>(index)) == Acad::eOk;
    return false;
}
