#include "DrawOrder.h"

#include "ModelSpace.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbSortentsTable.h"

namespace {

constexpr const wchar_t* kSortentsEntry = L"ACAD_SORTENTS";

// The block's draw-order table, made when the block has none; null when it cannot be.
AcDbObjectId sortentsTableOf(AcDbObjectId blockId)
{
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
    if (block.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    if (block->extensionDictionary().isNull() && block->createExtensionDictionary() != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbDictionary> dictionary(block->extensionDictionary(), AcDb::kForWrite);
    if (dictionary.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectId tableId;
    if (dictionary->getAt(kSortentsEntry, tableId) == Acad::eOk)
        return tableId;
    auto* table = new AcDbSortentsTable();
    table->setBlockId(blockId);
    if (dictionary->setAt(kSortentsEntry, table, tableId) != Acad::eOk) {
        delete table;
        return AcDbObjectId::kNull;
    }
    table->close();
    return tableId;
}

} // namespace

bool moveToTop(AcDbObjectId entityId)
{
    AcDbObjectId blockId;
    {
        AcDbEntityPointer entity(entityId, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return false;
        blockId = entity->ownerId();
    }
    AcDbObjectPointer<AcDbSortentsTable> table(sortentsTableOf(blockId), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk)
        return false;
    AcDbObjectIdArray moved;
    moved.append(entityId);
    return table->moveToTop(moved) == Acad::eOk;
}

void bringToFront(AcDbObjectId entityId)
{
    moveToTop(entityId);
    flushGraphics();
}
