#include "db/AcDbDwgFiler.h"

#include "db/resbuf.h"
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
    ACHAR* text = nullptr;
    readString(&text);
    value = text ? text : L"";
    acutDelString(text);
    return filerStatus();
}

Acad::ErrorStatus AcDbDwgFiler::writeString(const CString& value) { return writeString(static_cast<const ACHAR*>(value)); }

Acad::ErrorStatus AcDbDwgFiler::readItem(AcDbObjectId* value)
{
    AcDbSoftPointerId id;
    readSoftPointerId(&id);
    if (value)
        *value = id;
    return filerStatus();
}
