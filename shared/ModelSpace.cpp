/*
 * Adds new entities to a block of the drawing and redraws entities that show what other objects
 * hold. The appending functions share one path: the space is chosen, its name is resolved to a
 * block id in the working database, and appendToBlock opens the block and appends. The graphics
 * functions open the entity for write even on a locked layer.
 */
#include "ModelSpace.h"

#include "LockedLayers.h"
#include "CommandNames.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/GraphicsRefresh.h"
#include "ed/acedDisplay.h"

AcDbObjectId namedBlockId(AcDbDatabase* db, const wchar_t* name)
{
    AcDbObjectId id;
    if (db == nullptr)
        return id;
    AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
    if (table.openStatus() == Acad::eOk)
        table->getAt(name, id);
    return id;
}

bool appendToBlock(AcDbObjectId blockId, AcDbObjectId& id, AcDbEntity* entity, bool close)
{
    if (entity == nullptr)
        return false;
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
    // A null id from namedBlockId fails to open, so a missing space ends here without a check of
    // its own.
    if (block.openStatus() != Acad::eOk || block->appendAcDbEntity(id, entity) != Acad::eOk)
        return false;
    block.close();
    if (close)
        entity->close();
    return true;
}

namespace {

bool appendToNamedBlock(const wchar_t* name, AcDbObjectId& id, AcDbEntity* entity, bool close)
{
    return appendToBlock(namedBlockId(acdbHostApplicationServices()->workingDatabase(), name), id, entity, close);
}

} // namespace

bool appendToModelSpace(AcDbObjectId& id, AcDbEntity* entity, bool close)
{
    return appendToNamedBlock(ACDB_MODEL_SPACE, id, entity, close);
}

bool appendToPaperSpace(AcDbObjectId& id, AcDbEntity* entity, bool close)
{
    return appendToNamedBlock(ACDB_PAPER_SPACE, id, entity, close);
}

bool appendToActiveSpace(AcDbObjectId& id, AcDbEntity* entity, bool close)
{
    return isModelSpaceActive() ? appendToModelSpace(id, entity, close) : appendToPaperSpace(id, entity, close);
}

void updateEntityGraphics(AcDbObjectId id)
{
    AcDbEntityPointer entity(id, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (entity.openStatus() != Acad::eOk)
        return;
    entity->recordGraphicsModified();
    // Closing hands the modified graphics to the display system, so the flush has to come after
    // it.
    entity.close();
    flushGraphics();
}

bool refreshEntityGraphics(AcDbObjectId id)
{
    AcDbEntityPointer entity(id, AcDb::kForWrite, false, kFollowOnLockedLayer);
    // The status is tested first because there is no object to pass on when the open failed.
    // Unlike updateEntityGraphics this does not flush the display.
    return entity.openStatus() == Acad::eOk && refreshGraphics(entity.object());
}

void flushGraphics()
{
    acedUpdateDisplay();
}
