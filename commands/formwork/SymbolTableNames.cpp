/*
 * Collects record names from the working drawing's symbol tables. One template does the walk for
 * all three lists: the caller passes the database method that returns the table's id and, where
 * needed, a filter on the records. A table that does not open gives an empty list, and a record
 * that does not open is left out.
 */
#include "SymbolTableNames.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbTextStyleTable.h"
#include "db/AcDbTextStyleTableRecord.h"

namespace {

template <typename Record> bool anyRecord(const Record&)
{
    return true;
}

bool isNamedBlock(const AcDbBlockTableRecord& block)
{
    // Model space and the paper spaces are records of the block table too; isLayout keeps them
    // out.
    return !block.isLayout() && !block.isFromExternalReference() && !block.isAnonymous();
}

template <typename Table, typename Record>
AcArray<CString> recordNames(AcDbObjectId (AcDbDatabase::*tableId)() const, bool (*listed)(const Record&) = anyRecord<Record>)
{
    AcArray<CString> names;
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<Table> table((drawing->*tableId)(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk)
        return names;
    for (const AcDbObjectId& id : table->recordIds()) {
        AcDbObjectPointer<Record> record(id, AcDb::kForRead);
        const ACHAR* name = nullptr;
        // The open status is tested first because the filter dereferences the record. The name is
        // copied into the array while the record that holds the text is still open.
        if (record.openStatus() == Acad::eOk && listed(*record) && record->getName(name) == Acad::eOk)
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

AcArray<CString> drawingBlockNames()
{
    return recordNames<AcDbBlockTable, AcDbBlockTableRecord>(&AcDbDatabase::blockTableId, isNamedBlock);
}
