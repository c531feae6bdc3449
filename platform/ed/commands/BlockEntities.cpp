/*
 * Walks a block table record with an iterator while the record is open for read, and gathers the
 * id of each entity the iterator yields.
 */
#include "ed/commands/BlockEntities.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbObjectPointer.h"

#include <memory>

AcDbObjectIdArray entitiesOfBlock(AcDbObjectId blockId)
{
    AcDbObjectIdArray ids;
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    AcDbBlockTableRecordIterator* raw = nullptr;
    if (block.openStatus() != Acad::eOk || block->newIterator(raw) != Acad::eOk)
        return ids;
    // newIterator hands its iterator over through a raw pointer, so it is owned here and deleted
    // on return.
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        if (it->getEntityId(id) == Acad::eOk)
            ids.append(id);
    }
    return ids;
}
