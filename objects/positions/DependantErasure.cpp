#include "DependantErasure.h"

#include "CommandNames.h"

#include "db/AcDbEntity.h"
#include "db/AcDbObjectPointer.h"

void eraseEntity(AcDbObjectId id)
{
    AcDbEntityPointer entity(id, AcDb::kForWrite);
    if (entity.openStatus() == Acad::eOk)
        entity->erase(true);
}

void eraseEntities(const AcDbObjectIdArray& ids)
{
    for (int i = 0; i < ids.length(); ++i)
        eraseEntity(ids[i]);
}

void eraseUnselected(const AcDbObjectIdArray& ids)
{
    for (int i = 0; i < ids.length(); ++i)
        if (!isInSelectionSet(ids[i]))
            eraseEntity(ids[i]);
}
