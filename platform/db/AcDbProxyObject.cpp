/*
 * Keeps a non-graphical object as the base object's fields followed by one record, read and
 * written in that same order. Erasing is decided by the flags inside the record, and both ways of
 * cloning are refused.
 */
#include "db/AcDbProxyObject.h"

#include "db/AcDbProxyEntity.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, ACRX_CONSTRUCTOR(AcDbProxyObject), L"ACAD_PROXY_OBJECT")

AcDbProxyObject::AcDbProxyObject(DrawingClass drawingClass) { record_.drawingClass = std::move(drawingClass); }

Acad::ErrorStatus AcDbProxyObject::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    // The record can be found in the stream only after the base fields, so a failure there ends
    // the read.
    Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    return status != Acad::eOk ? status : record_.readData(filer);
}

Acad::ErrorStatus AcDbProxyObject::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    return status != Acad::eOk ? status : record_.writeData(filer);
}

Acad::ErrorStatus AcDbProxyObject::subErase(Adesk::Boolean)
{
    // The flag bit is shared with proxy entities, and the test serves unerasing as well.
    return (record_.drawingClass.proxyFlags & AcDbProxyEntity::kEraseAllowed) ? Acad::eOk
                                                                               : Acad::eNotAllowedForThisProxy;
}

Acad::ErrorStatus AcDbProxyObject::subDeepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&, Adesk::Boolean) const
{
    clone = nullptr;
    return Acad::eNotAllowedForThisProxy;
}

Acad::ErrorStatus AcDbProxyObject::subWblockClone(AcRxObject*, AcDbObject*& clone, AcDbIdMapping&, Adesk::Boolean) const
{
    clone = nullptr;
    return Acad::eNotAllowedForThisProxy;
}
