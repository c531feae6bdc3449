/*
 * Hands out one scratch block per drawing under a fixed name. An existing block keeps its record
 * and id and loses only its entities, otherwise a new record is added to the block table.
 */
#include "TemporaryBlock.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/BlockEntities.h"

namespace {

constexpr const wchar_t* kTempBlockName = L"QZTR_TEMP_BLOCK";

void eraseEntitiesOf(AcDbObjectId blockId)
{
    forEachBlockEntity(blockId, AcDb::kForWrite, [](AcDbEntity* entity) { entity->erase(); }, true);
}

} // namespace

AcDbObjectId getEmptyTempBlock()
{
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId blockId;
    {
        AcDbObjectPointer<AcDbBlockTable> table(drawing->blockTableId(), AcDb::kForRead);
        if (table.openStatus() != Acad::eOk)
            return AcDbObjectId::kNull;
        if (table->getAt(kTempBlockName, blockId) == Acad::eOk) {
            // The table is no longer needed and is closed before the block's entities are opened
            // for write.
            table.close();
            eraseEntitiesOf(blockId);
            return blockId;
        }
    }
    AcDbObjectPointer<AcDbBlockTable> table(drawing->blockTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    auto* block = new AcDbBlockTableRecord();
    block->setName(kTempBlockName);
    // Until add succeeds the record belongs to this function and must be deleted; afterwards the
    // database owns it and it is only closed.
    if (table->add(blockId, block) != Acad::eOk) {
        delete block;
        return AcDbObjectId::kNull;
    }
    block->close();
    return blockId;
}
