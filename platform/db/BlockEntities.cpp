#include "db/BlockEntities.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbSortentsTable.h"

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
    if (block.openStatus() != Acad::eOk)
        return ids;
    for (const AcDbObjectId& id : block->entityIds())
        if (!id.isErased())
            ids.append(id);
    return ids;
}
