#include "DrawOrder.h"

#include "ModelSpace.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbSortentsTable.h"
#include "db/resbuf.h"
#include "ed/acedSysVar.h"

namespace {

constexpr const wchar_t* kSortentsEntry = L"ACAD_SORTENTS";
// SORTENTS: draw order followed everywhere it may be (selection, snaps, redraws, slides,
// regeneration, plotting, output).
constexpr int kSortForEverything = 0x7f;

void enableObjectSorting()
{
    resbuf value;
    value.rbnext = nullptr;
    if (acedGetVar(L"SORTENTS", &value) != RTNORM || value.restype != RTSHORT)
        return;
    const int wanted = value.resval.rint | kSortForEverything;
    if (wanted == value.resval.rint)
        return;
    value.resval.rint = static_cast<short>(wanted);
    acedSetVar(L"SORTENTS", &value);
}

// The block's draw-order table, made when it has none.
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

// The draw-order table of the entity's block, open for write.
AcDbObjectPointer<AcDbSortentsTable> drawOrderOf(AcDbObjectId entityId)
{
    AcDbObjectId blockId;
    if (AcDbEntityPointer entity(entityId, AcDb::kForRead); entity.openStatus() == Acad::eOk)
        blockId = entity->ownerId();
    else
        return AcDbObjectPointer<AcDbSortentsTable>();
    enableObjectSorting();
    return AcDbObjectPointer<AcDbSortentsTable>(sortentsTableOf(blockId), AcDb::kForWrite);
}

} // namespace

bool moveToTop(AcDbObjectId entityId)
{
    AcDbObjectPointer<AcDbSortentsTable> table = drawOrderOf(entityId);
    return table.openStatus() == Acad::eOk && table->moveToTop(AcDbObjectIdArray{entityId}) == Acad::eOk;
}

bool moveToBottom(AcDbObjectId entityId)
{
    return moveToBottom(AcDbObjectIdArray{entityId});
}

bool moveToBottom(const AcDbObjectIdArray& entityIds)
{
    if (entityIds.isEmpty())
        return true;
    AcDbObjectPointer<AcDbSortentsTable> table = drawOrderOf(entityIds.first());
    AcDbObjectIdArray lowestFirst;
    for (int i = entityIds.length() - 1; i >= 0; --i)
        lowestFirst.append(entityIds[i]);
    return table.openStatus() == Acad::eOk && table->moveToBottom(lowestFirst) == Acad::eOk;
}

void bringToFront(AcDbObjectId entityId)
{
    moveToTop(entityId);
    flushGraphics();
}
