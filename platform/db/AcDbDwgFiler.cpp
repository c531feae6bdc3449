#include "db/AcDbDwgFiler.h"

#include "db/FiledFields.h"
#include "mfc/CString.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbDwgFiler, AcRxObject, nullptr, nullptr)

void AcDbDwgFiler::setFilerStatus(Acad::ErrorStatus status)
{
    if (status_ == Acad::eOk)
        status_ = status;
}

Acad::ErrorStatus AcDbDwgFiler::seek(Adesk::Int64, int) { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbDwgFiler::readString(CString& value)
{
    std::wstring text;
    readFiledText(this, text);
    value = text.c_str();
    return filerStatus();
}

Acad::ErrorStatus AcDbDwgFiler::writeString(const CString& value) { return writeString(static_cast<const ACHAR*>(value)); }

Acad::ErrorStatus AcDbDwgFiler::readAddress(void** value)
{
    Adesk::UInt64 bits = 0;
    readUInt64(&bits);
    if (value)
        *value = reinterpret_cast<void*>(static_cast<Adesk::UIntPtr>(bits));
    return filerStatus();
}

Acad::ErrorStatus AcDbDwgFiler::writeAddress(const void* value)
{
    return writeUInt64(static_cast<Adesk::UInt64>(reinterpret_cast<Adesk::UIntPtr>(value)));
}

Acad::ErrorStatus AcDbDwgFiler::readItem(AcDbObjectId* value)
{
    AcDbSoftPointerId id;
    readSoftPointerId(&id);
    if (value)
        *value = id;
    return filerStatus();
}
