#pragma once
#include "db/AcDb.h"
#include "db/AcDbObjectId.h"
#include "db/ObjectIdCursor.h"
#include "rx/AcRxObject.h"

#include <vector>

class AcDbEntity;

// Walks the entities of a block in the order they were appended. It holds the ids the block had
// when the iterator was made, so the block may be closed while it is used.
class AcDbBlockTableRecordIterator : public AcRxObject {
public:
    AcDbBlockTableRecordIterator(std::vector<AcDbObjectId> entityIds, bool atBeginning, bool skipDeleted);
    ~AcDbBlockTableRecordIterator() override;

    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getEntityId(AcDbObjectId& entityId) const;
    Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode, bool openErasedEntity = false) const;
    // eKeyNotFound when the entity is not one of the block's.
    Acad::ErrorStatus seek(AcDbObjectId entityId);
    Acad::ErrorStatus seek(const AcDbEntity* entity);

private:
    ObjectIdCursor cursor_;
};
