#include "db/AcCmColor.h"

#include "db/AcDbDwgFiler.h"

Acad::ErrorStatus AcCmColor::setColorIndex(Adesk::UInt16 index)
{
    if (index > kByLayer)
        return Acad::eInvalidInput;
    color_.setColorIndex(index);
    return Acad::eOk;
}

Acad::ErrorStatus AcCmColor::setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue)
{
    color_.setRGB(red, green, blue);
    return Acad::eOk;
}

Acad::ErrorStatus AcCmColor::dwgOutFields(AcDbDwgFiler* filer) const
{
    filer->writeUInt8(static_cast<Adesk::UInt8>(color_.colorMethod()));
    filer->writeUInt16(color_.isByColor() ? 0 : color_.colorIndex());
    filer->writeUInt8(color_.red());
    filer->writeUInt8(color_.green());
    filer->writeUInt8(color_.blue());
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
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    switch (method) {
    case AcCmEntityColor::kByLayer:
        color_.setColorIndex(kByLayer);
        break;
    case AcCmEntityColor::kByBlock:
        color_.setColorIndex(kByBlock);
        break;
    case AcCmEntityColor::kByColor:
        color_.setRGB(red, green, blue);
        break;
    case AcCmEntityColor::kByACI:
        if (index < 1 || index > 255) {
            filer->setFilerStatus(Acad::eInvalidInput);
            return filer->filerStatus();
        }
        color_.setColorIndex(index);
        break;
    default:
        filer->setFilerStatus(Acad::eInvalidInput);
        break;
    }
    return filer->filerStatus();
}
