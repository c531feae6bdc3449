/*
 * Walks a block's entities by passing its calls to one ObjectIdCursor, which takes the id list by
 * value at construction. The constructor starts the cursor, so the iterator can be read at once;
 * start rewinds it later. Entities are opened only in getEntity, through the id getEntityId
 * reports.
 */
#include "db/AcDbBlockTableRecordIterator.h"

#include "db/AcDbEntity.h"

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(std::vector<AcDbObjectId> entityIds, bool atBeginning,
                                                           bool skipDeleted)
    : cursor_(std::move(entityIds))
{
    cursor_.start(atBeginning, skipDeleted);
}

AcDbBlockTableRecordIterator::~AcDbBlockTableRecordIterator() = default;

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted)
{
    cursor_.start(atBeginning, skipDeleted);
}

bool AcDbBlockTableRecordIterator::done() const
{
    return cursor_.done();
}

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted)
{
    cursor_.step(forward, skipDeleted);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& entityId) const
{
    // A null current id means the cursor stands on no entity. The caller's id is overwritten in
    // that case too.
    entityId = cursor_.current();
    return entityId.isNull() ? Acad::eInvalidIndex : Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErasedEntity) const
{
    // Cleared first, so a caller never keeps a stale pointer when no entity is current.
    entity = nullptr;
    AcDbObjectId entityId;
    Acad::ErrorStatus status = getEntityId(entityId);
    if (status != Acad::eOk)
        return status;
    return acdbOpenAcDbEntity(entity, entityId, mode, openErasedEntity);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId entityId)
{
    return cursor_.seek(entityId) ? Acad::eOk : Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(const AcDbEntity* entity)
{
    return entity != nullptr ? seek(entity->objectId()) : Acad::eNullObjectPointer;
}
