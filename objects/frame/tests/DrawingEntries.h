#pragma once
// What the frame's tests and test commands put into a drawing: layers and entities.
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbObjectPointer.h"

// Null when the table refuses it (a name in use).
inline AcDbObjectId addLayer(AcDbDatabase& db, const wchar_t* name)
{
    AcDbObjectPointer<AcDbLayerTable> table(db.layerTableId(), AcDb::kForWrite);
    auto* record = new AcDbLayerTableRecord();
    record->setName(name);
    AcDbObjectId id;
    if (table->add(id, record) != Acad::eOk) {
        delete record;
        return AcDbObjectId::kNull;
    }
    record->close();
    return id;
}

// Appends and closes the entity; deletes it and gives null when it cannot be appended.
inline AcDbObjectId appendTo(AcDbDatabase& db, AcDbDatabase::RootObject space, AcDbEntity* entity)
{
    AcDbObjectPointer<AcDbBlockTableRecord> block(db.rootObjectId(space), AcDb::kForWrite);
    AcDbObjectId id;
    if (block->appendAcDbEntity(id, entity) != Acad::eOk) {
        delete entity;
        return AcDbObjectId::kNull;
    }
    entity->close();
    return id;
}
