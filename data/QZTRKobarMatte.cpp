/*
 * Keeps three 16-bit numbers and a text in a database object. Accessors assert that the object is
 * open for reading or writing before they touch a field, and dwgOutFields and dwgInFields carry
 * the fields through a filer in the same order, behind a version number.
 */
#include "QZTRKobarMatte.h"

#include "DataModuleClasses.h"

#include "db/EntityFiling.h"
#include "db/AcDbDwgFiler.h"
#include "db/resbuf.h"
#include "mfc/CString.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRKobarMatte, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kDataProxyFlags,
                        QZTRKOBARMATTE, kDataDbAppText)

QZTRKobarMatte::QZTRKobarMatte() = default;

QZTRKobarMatte::~QZTRKobarMatte() = default;

Adesk::UInt16 QZTRKobarMatte::lastType() const
{
    assertReadEnabled();
    return lastType_;
}

Acad::ErrorStatus QZTRKobarMatte::setLastType(Adesk::UInt16 value)
{
    // With its default arguments this also files the object's state for undo, so it has to run
    // before the value changes.
    assertWriteEnabled();
    lastType_ = value;
    return Acad::eOk;
}

Adesk::UInt16 QZTRKobarMatte::lastWidth() const
{
    assertReadEnabled();
    return lastWidth_;
}

Acad::ErrorStatus QZTRKobarMatte::setLastWidth(Adesk::UInt16 value)
{
    assertWriteEnabled();
    lastWidth_ = value;
    return Acad::eOk;
}

Adesk::UInt16 QZTRKobarMatte::lastLength() const
{
    assertReadEnabled();
    return lastLength_;
}

Acad::ErrorStatus QZTRKobarMatte::setLastLength(Adesk::UInt16 value)
{
    assertWriteEnabled();
    lastLength_ = value;
    return Acad::eOk;
}

ACHAR* QZTRKobarMatte::lastGroup() const
{
    assertReadEnabled();
    ACHAR* copy = nullptr;
    // The caller gets its own buffer, so the text stays usable after the object is closed.
    acutNewString(lastGroup_.c_str(), copy);
    return copy;
}

Acad::ErrorStatus QZTRKobarMatte::setLastGroup(const ACHAR* group)
{
    assertWriteEnabled();
    // Null is stored as an empty text, since a std::wstring must not be assigned from a null
    // pointer.
    lastGroup_ = group != nullptr ? group : L"";
    return Acad::eOk;
}

Acad::ErrorStatus QZTRKobarMatte::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeUInt16(kVersion);
    filer->writeUInt16(lastType_);
    filer->writeUInt16(lastWidth_);
    filer->writeUInt16(lastLength_);
    filer->writeString(lastGroup_.c_str());
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRKobarMatte::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    // A version error ends the read before any member is overwritten.
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kVersion, version); read != Acad::eOk)
        return read;
    filer->readUInt16(&lastType_);
    filer->readUInt16(&lastWidth_);
    filer->readUInt16(&lastLength_);
    // The filer reads into a CString, so the text passes through one on its way to the
    // std::wstring member.
    CString group;
    filer->readString(group);
    lastGroup_ = group.str();
    return filer->filerStatus();
}
