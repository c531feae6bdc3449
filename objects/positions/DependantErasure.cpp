#include "DependantErasure.h"

#include "HerausContainer.h"
#include "ObjectsService.h"

#include "CommandNames.h"
#include "KOBAR_ArxService.h"
#include "LockedLayers.h"

#include "db/AcDbEntity.h"
#include "db/AcDbObjectPointer.h"

void releaseErasedShape(AcDbObjectId shapeId)
{
    if (KOBAR_ArxService* service = objectsService())
        service->addErasedId(shapeId);
    removeFromHerausContainer(shapeId);
}

void eraseEntity(AcDbObjectId id)
{
    AcDbEntityPointer entity(id, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (entity.openStatus() == Acad::eOk)
        entity->erase(true);
}

void eraseEntities(const AcDbObjectIdArray& ids)
{
    for (int i = 0; i < ids.length(); ++i)
        eraseEntity(ids[i]);
}

void eraseUnlessSelected(AcDbObjectId id)
{
    if (!isInSelectionSet(id))
        eraseEntity(id);
}

void eraseUnselected(const AcDbObjectIdArray& ids)
{
    for (int i = 0; i < ids.length(); ++i)
        eraseUnlessSelected(ids[i]);
}
