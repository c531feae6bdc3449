#include "db/AcDbLayout.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/FiledFields.h"
#include "db/SymbolName.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbLayout, AcDbPlotSettings, ACRX_CONSTRUCTOR(AcDbLayout), L"LAYOUT")

namespace {
constexpr Adesk::Int16 kLayoutVersion = 1;
}

AcDbLayout::AcDbLayout() = default;
AcDbLayout::~AcDbLayout() = default;

Acad::ErrorStatus AcDbLayout::getLayoutName(const ACHAR*& name) const
{
    assertReadEnabled();
    name = name_.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::setLayoutName(const ACHAR* name)
{
    if (name == nullptr || !isValidSymbolName(name))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    name_ = name;
    return Acad::eOk;
}

int AcDbLayout::getTabOrder() const
{
    assertReadEnabled();
    return tabOrder_;
}

Acad::ErrorStatus AcDbLayout::setTabOrder(int order)
{
    if (order < 0)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    tabOrder_ = order;
    return Acad::eOk;
}

AcDbObjectId AcDbLayout::getBlockTableRecordId() const
{
    assertReadEnabled();
    return blockId_;
}

Acad::ErrorStatus AcDbLayout::setBlockTableRecordId(AcDbObjectId blockId)
{
    const AcRxClass* blockClass = blockId.objectClass();
    if (blockClass == nullptr || !blockClass->isDerivedFrom(AcDbBlockTableRecord::desc()))
        return Acad::eWrongObjectType;
    assertWriteEnabled();
    blockId_ = blockId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbPlotSettings::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::Int16 version = 0;
    if ((status = readFiledVersion(filer, kLayoutVersion, version)) != Acad::eOk)
        return status;
    readFiledText(filer, name_);
    Adesk::Int32 tabOrder = 0;
    filer->readInt32(&tabOrder);
    tabOrder_ = tabOrder;
    AcDbHardPointerId blockId;
    filer->readHardPointerId(&blockId);
    blockId_ = blockId;
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayout::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbPlotSettings::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeInt16(kLayoutVersion);
    filer->writeString(name_.c_str());
    filer->writeInt32(tabOrder_);
    filer->writeHardPointerId(blockId_);
    return filer->filerStatus();
}
