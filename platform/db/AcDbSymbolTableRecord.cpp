#include "db/AcDbSymbolTableRecord.h"

#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbSymbolTable.h"
#include "db/FiledFields.h"
#include "db/SymbolName.h"
#include "db/resbuf.h"
#include "mfc/CString.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject, nullptr, nullptr)

namespace {
constexpr Adesk::Int16 kRecordVersion = 1;
}

AcDbSymbolTableRecord::AcDbSymbolTableRecord() = default;
AcDbSymbolTableRecord::~AcDbSymbolTableRecord() = default;

Acad::ErrorStatus AcDbSymbolTableRecord::getName(ACHAR*& name) const
{
    assertReadEnabled();
    acutNewString(name_.c_str(), name);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& name) const
{
    assertReadEnabled();
    name = name_.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(CString& name) const
{
    assertReadEnabled();
    name = name_.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* name)
{
    if (name == nullptr || !isValidName(name))
        return Acad::eInvalidInput;
    if (isNameFixed() && !isSameSymbolName(name, name_))
        return Acad::eNotApplicable;
    if (!ownerId().isNull()) {
        AcDbObjectPointer<AcDbSymbolTable> table(ownerId(), AcDb::kForRead);
        AcDbObjectId holder;
        if (table.openStatus() == Acad::eOk && table->getAt(name, holder) == Acad::eOk && holder != objectId())
            return Acad::eDuplicateRecord;
    }
    assertWriteEnabled();
    name_ = name;
    return Acad::eOk;
}

void AcDbSymbolTableRecord::setNameUnchecked(std::wstring name)
{
    assertWriteEnabled();
    name_ = std::move(name);
}

template <class Clone>
Acad::ErrorStatus AcDbSymbolTableRecord::cloneIntoTable(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                        bool isPrimary, Clone cloneAsObject) const
{
    clone = nullptr;
    AcDbSymbolTable* table = AcDbSymbolTable::cast(owner);
    if (table == nullptr)
        return cloneAsObject();
    if (mapsOntoSameName()) {
        const AcDbObjectId existing = table->findRecord(name_, false);
        if (!existing.isNull()) {
            idMap.assign(AcDbIdPair(objectId(), existing, false, isPrimary, true));
            return Acad::eOk;
        }
    }
    Acad::ErrorStatus status = cloneAsObject();
    AcDbSymbolTableRecord* record = AcDbSymbolTableRecord::cast(clone);
    if (status == Acad::eOk && record != nullptr)
        table->adoptClone(record);
    return status;
}

Acad::ErrorStatus AcDbSymbolTableRecord::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                      Adesk::Boolean isPrimary) const
{
    return cloneIntoTable(owner, clone, idMap, isPrimary,
                          [&] { return AcDbObject::subDeepClone(owner, clone, idMap, isPrimary); });
}

Acad::ErrorStatus AcDbSymbolTableRecord::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                        Adesk::Boolean isPrimary) const
{
    return cloneIntoTable(owner, clone, idMap, isPrimary,
                          [&] { return AcDbObject::subWblockClone(owner, clone, idMap, isPrimary); });
}

bool AcDbSymbolTableRecord::isValidName(std::wstring_view name) const
{
    return isValidSymbolName(name);
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::Int16 version = 0;
    if ((status = readFiledVersion(filer, kRecordVersion, version)) != Acad::eOk)
        return status;
    return readFiledText(filer, name_);
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeInt16(kRecordVersion);
    filer->writeString(name_.c_str());
    return filer->filerStatus();
}
