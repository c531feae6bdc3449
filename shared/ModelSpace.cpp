#include "ModelSpace.h"

#include "LockedLayers.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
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

bool appendToModelSpace(AcDbObjectId& id, AcDbEntity* entity, bool close)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr || entity == nullptr)
        return false;
    AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
    AcDbBlockTableRecord* modelSpace = nullptr;
    if (table.openStatus() != Acad::eOk || table->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForWrite) != Acad::eOk)
        return false;
    table.close();
    const Acad::ErrorStatus status = modelSpace->appendAcDbEntity(id, entity);
    modelSpace->close();
    if (status != Acad::eOk)
        return false;
    if (close)
        entity->close();
    return true;
}

void updateEntityGraphics(AcDbObjectId id)
{
    AcDbEntityPointer entity(id, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (entity.openStatus() != Acad::eOk)
        return;
    entity->recordGraphicsModified();
    entity.close();
    flushGraphics();
}

void flushGraphics()
{
    acedUpdateDisplay();
}
