#include "db/BlockEntities.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbObjectPointer.h"

#include <memory>

bool forEachBlockEntity(AcDbObjectId blockId, AcDb::OpenMode mode, const std::function<void(AcDbEntity*)>& visit)
{
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    AcDbBlockTableRecordIterator* iterator = nullptr;
    if (block.openStatus() != Acad::eOk || block->newIterator(iterator) != Acad::eOk)
        return false;
    std::unique_ptr<AcDbBlockTableRecordIterator> owned(iterator);
    block.close();
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId entityId;
        iterator->getEntityId(entityId);
        AcDbEntityPointer entity(entityId, mode);
        if (entity.openStatus() == Acad::eOk)
            visit(entity.object());
    }
    return true;
}
