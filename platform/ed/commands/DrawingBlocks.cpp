#include "ed/commands/DrawingBlocks.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/BlockEntities.h"
#include "ed/builtin/CommandSupport.h"

#include <unordered_set>
#include <vector>

AcDbObjectId blockNamed(AcDbDatabase* database, const std::wstring& name)
{
    AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
    AcDbObjectId blockId;
    if (table.openStatus() != Acad::eOk || table->getAt(name.c_str(), blockId) != Acad::eOk)
        return AcDbObjectId::kNull;
    return blockId;
}

bool referencesBlock(AcDbObjectId entityId, AcDbObjectId blockId)
{
    // Each block is looked into once, however often it is referenced.
    std::unordered_set<AcDbObjectId> seen;
    std::vector<AcDbObjectId> entities{entityId};
    while (!entities.empty()) {
        const AcDbObjectId id = entities.back();
        entities.pop_back();
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        if (reference.openStatus() != Acad::eOk)
            continue;
        const AcDbObjectId referenced = reference->blockTableRecord();
        if (referenced == blockId)
            return true;
        if (seen.insert(referenced).second)
            for (const AcDbObjectId& inner : entitiesOfBlock(referenced))
                entities.push_back(inner);
    }
    return false;
}

AcDbObjectId addBlockReference(const AcGePoint3d& position, AcDbObjectId blockId)
{
    return appendToCurrentSpace(new AcDbBlockReference(position, blockId));
}

CloneOutcome cloneOutcome(const AcDbObjectIdArray& sources, const AcDbIdMapping& idMap)
{
    CloneOutcome outcome;
    for (const AcDbObjectId& id : sources) {
        AcDbIdPair pair(id, AcDbObjectId::kNull, false);
        if (idMap.compute(pair) && pair.isCloned())
            outcome.taken.append(id);
        else
            ++outcome.declined;
    }
    return outcome;
}
