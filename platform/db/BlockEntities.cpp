#include "db/BlockEntities.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbSortentsTable.h"

#include <memory>

bool forEachBlockEntity(AcDbObjectId blockId, AcDb::OpenMode mode, const std::function<void(AcDbEntity*)>& visit,
                        bool forceOpenOnLockedLayer)
{
    {
        AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
        if (block.openStatus() != Acad::eOk)
            return false;
    }
    for (const AcDbObjectId& entityId : drawOrderOfBlock(blockId)) {
        AcDbEntityPointer entity(entityId, mode, false, forceOpenOnLockedLayer);
        if (entity.openStatus() == Acad::eOk)
            visit(entity.object());
    }
    return true;
}

AcDbObjectIdArray entitiesOfBlock(AcDbObjectId blockId)
{
    AcDbObjectIdArray ids;
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    AcDbBlockTableRecordIterator* raw = nullptr;
    if (block.openStatus() != Acad::eOk || block->newIterator(raw) != Acad::eOk)
        return ids;
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        if (it->getEntityId(id) == Acad::eOk)
            ids.append(id);
    }
    return ids;
}
