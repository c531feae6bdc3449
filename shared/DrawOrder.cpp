#include "DrawOrder.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbEntity.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbSortentsTable.h"
#include "db/resbuf.h"
#include "ed/acedSysVar.h"

namespace {

constexpr const ACHAR* kSortentsKey = L"ACAD_SORTENTS";
// SORTENTS bit: object selection and drawing follow the draw order.
constexpr int kSortForObjects = 1;

void sortByDrawOrder()
{
    resbuf value;
    value.rbnext = nullptr;
    if (acedGetVar(L"SORTENTS", &value) != RTNORM || value.restype != RTSHORT ||
        (value.resval.rint & kSortForObjects) != 0)
        return;
    value.resval.rint = static_cast<short>(value.resval.rint | kSortForObjects);
    acedSetVar(L"SORTENTS", &value);
}

AcDbObjectId drawOrderTableOf(AcDbObjectId blockId)
{
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
    if (block.openStatus() != Acad::eOk)
        return {};
    if (block->extensionDictionary().isNull() && block->createExtensionDictionary() != Acad::eOk)
        return {};
    AcDbObjectPointer<AcDbDictionary> dictionary(block->extensionDictionary(), AcDb::kForWrite);
    if (dictionary.openStatus() != Acad::eOk)
        return {};
    AcDbObjectId tableId;
    if (dictionary->getAt(kSortentsKey, tableId) == Acad::eOk)
        return tableId;
    auto* table = new AcDbSortentsTable();
    table->setBlockId(blockId);
    if (dictionary->setAt(kSortentsKey, table, tableId) != Acad::eOk) {
        delete table;
        return {};
    }
    table->close();
    return tableId;
}

} // namespace

void moveToTop(AcDbObjectId entityId)
{
    AcDbObjectId blockId;
    {
        AcDbEntityPointer entity(entityId, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return;
        blockId = entity->ownerId();
    }
    sortByDrawOrder();
    AcDbObjectPointer<AcDbSortentsTable> table(drawOrderTableOf(blockId), AcDb::kForWrite);
    if (table.openStatus() == Acad::eOk)
        table->moveToTop(AcDbObjectIdArray{entityId});
}
