#pragma once
// Shared by the entity tests: appending to model space and looking into a block.
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbObjectPointer.h"
#include "db/BlockEntities.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Appends a new entity to the model space of the drawing and closes it.
inline AcDbObjectId addToModelSpace(AcDbDatabase& db, AcDbEntity* entity)
{
    AcDbObjectPointer<AcDbBlockTableRecord> model(db.rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForWrite);
    EXPECT_EQ(model.openStatus(), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(model->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    return id;
}

// The ids of the entities a block holds, in order.
inline std::vector<AcDbObjectId> blockEntityIds(AcDbObjectId blockId)
{
    std::vector<AcDbObjectId> ids;
    forEachBlockEntity(blockId, AcDb::kForRead, [&ids](AcDbEntity* entity) { ids.push_back(entity->objectId()); });
    return ids;
}

// The class names of the entities a block holds, in order.
inline std::vector<std::wstring> blockEntityClasses(AcDbObjectId blockId)
{
    std::vector<std::wstring> names;
    for (const AcDbObjectId& id : blockEntityIds(blockId))
        names.emplace_back(id.objectClass() ? id.objectClass()->name() : L"?");
    return names;
}
