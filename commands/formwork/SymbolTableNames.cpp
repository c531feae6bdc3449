#include "SymbolTableNames.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbTextStyleTable.h"
#include "db/AcDbTextStyleTableRecord.h"

namespace {

template <typename Table, typename Record>
AcArray<CString> recordNames(AcDbObjectId (AcDbDatabase::*tableId)() const)
{
    AcArray<CString> names;
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<Table> table((drawing->*tableId)(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk)
        return names;
    for (const AcDbObjectId& id : table->recordIds()) {
        AcDbObjectPointer<Record> record(id, AcDb::kForRead);
        const ACHAR* name = nullptr;
        if (record.openStatus() == Acad::eOk && record->getName(name) == Acad::eOk)
            names.append(name);
    }
    return names;
}

} // namespace

AcArray<CString> drawingLayerNames()
{
    return recordNames<AcDbLayerTable, AcDbLayerTableRecord>(&AcDbDatabase::layerTableId);
}

AcArray<CString> drawingTextStyleNames()
{
    return recordNames<AcDbTextStyleTable, AcDbTextStyleTableRecord>(&AcDbDatabase::textStyleTableId);
}
