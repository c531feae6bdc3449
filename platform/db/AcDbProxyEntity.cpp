/*
 * Files the entity as the base entity's fields followed by one record, in the same order for
 * reading and writing. That record also supplies the graphics to draw and the flags that decide on
 * erasing, while both cloning hooks refuse outright.
 */
#include "db/AcDbProxyEntity.h"

#include "db/ProxyGraphics.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, ACRX_CONSTRUCTOR(AcDbProxyEntity), L"ACAD_PROXY_ENTITY")

AcDbProxyEntity::AcDbProxyEntity(DrawingClass drawingClass) { record_.drawingClass = std::move(drawingClass); }

Acad::ErrorStatus AcDbProxyEntity::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    // The base fields come first in the stream; if they fail, the record is left unread.
    Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    return status != Acad::eOk ? status : record_.readData(filer);
}

Acad::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    return status != Acad::eOk ? status : record_.writeData(filer);
}

Adesk::Boolean AcDbProxyEntity::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    drawProxyGraphics(record_.graphics, worldDraw);
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbProxyEntity::subErase(Adesk::Boolean)
{
    // Erasing and unerasing get the same answer, as the argument is ignored: flags 0x3 allow both,
    // 0x2 neither.
    return (record_.drawingClass.proxyFlags & kEraseAllowed) ? Acad::eOk : Acad::eNotAllowedForThisProxy;
}

Acad::ErrorStatus AcDbProxyEntity::subDeepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&, Adesk::Boolean) const
{
    clone = nullptr;
    return Acad::eNotAllowedForThisProxy;
}

Acad::ErrorStatus AcDbProxyEntity::subWblockClone(AcRxObject*, AcDbObject*& clone, AcDbIdMapping&, Adesk::Boolean) const
{
    clone = nullptr;
    return Acad::eNotAllowedForThisProxy;
}
