#include "db/DatabaseDeepClone.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/ObjectCloner.h"
#include "db/BlockEntities.h"

namespace {

void mergeSymbolTables(AcDbDatabase* source, AcDbDatabase* target, AcDbIdMapping& idMap)
{
    static constexpr AcDbDatabase::RootObject kTables[] = {AcDbDatabase::kLayerTable,     AcDbDatabase::kLinetypeTable,
                                                           AcDbDatabase::kTextStyleTable, AcDbDatabase::kDimStyleTable,
                                                           AcDbDatabase::kRegAppTable,    AcDbDatabase::kBlockTable};
    for (AcDbDatabase::RootObject table : kTables) {
        AcDbObjectIdArray records;
        AcDbObjectPointer<AcDbSymbolTable> sourceTable(source->rootObjectId(table), AcDb::kForRead);
        if (sourceTable.openStatus() != Acad::eOk)
            continue;
        for (const AcDbObjectId& id : sourceTable->recordIds()) {
            // The layout blocks are the target's own; their entities are what gets cloned.
            AcDbObjectPointer<AcDbBlockTableRecord> block(id, AcDb::kForRead);
            if (!id.isErased() && (block.openStatus() != Acad::eOk || !block->isLayout()))
                records.append(id);
        }
        sourceTable.close();
        source->wblockCloneObjects(records, target->rootObjectId(table), idMap, AcDb::kDrcIgnore, true);
    }
}

} // namespace

Acad::ErrorStatus deepCloneModelSpace(AcDbDatabase* source, AcDbObjectId ownerId, AcDbIdMapping& idMap)
{
    AcDbDatabase* target = ownerId.database();
    if (source == nullptr || target == nullptr)
        return Acad::eNoDatabase;
    const AcDbObjectId modelSpace = source->rootObjectId(AcDbDatabase::kModelSpace);
    mergeSymbolTables(source, target, idMap);
    idMap.setOrigDb(source);
    idMap.setDestDb(target);
    idMap.assign(AcDbIdPair(modelSpace, ownerId, false));
    const Acad::ErrorStatus status =
        ObjectCloner::cloneObjects(entitiesOfBlock(modelSpace), ownerId, idMap, ObjectCloner::Kind::kDeep);
    if (status == Acad::eOk)
        ObjectCloner::translateIds(idMap);
    return status;
}
