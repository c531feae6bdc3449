#include "ed/commands/EntityCopies.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "ed/commands/DraggedEdits.h"

#include <map>
#include <unordered_set>

AcDbObjectIdArray clonesOf(const AcDbObjectIdArray& sources, const AcDbIdMapping& idMap)
{
    AcDbObjectIdArray clones;
    for (const AcDbObjectId& source : sources) {
        AcDbIdPair pair(source, AcDbObjectId::kNull, false);
        if (idMap.compute(pair) && pair.isCloned() && !pair.value().isNull())
            clones.append(pair.value());
    }
    return clones;
}

AcDbObjectIdArray copyEntities(const AcDbObjectIdArray& ids)
{
    std::map<AcDbObjectId, AcDbObjectIdArray> byOwner;
    for (const AcDbObjectId& id : ids) {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk)
            byOwner[entity->ownerId()].append(id);
    }
    AcDbIdMapping idMap;
    for (const auto& [ownerId, owned] : byOwner)
        if (AcDbDatabase* database = ownerId.database())
            database->deepCloneObjects(owned, ownerId, idMap);
    return clonesOf(ids, idMap);
}

AcDbObjectIdArray placeCopies(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform)
{
    DraggedEdits::transforming(ids, xform).preview();
    return transformCopies(copyEntities(ids), xform, L"copied");
}

AcDbObjectIdArray transformCopies(const AcDbObjectIdArray& copies, const AcGeMatrix3d& xform,
                                  const std::wstring& pastParticiple)
{
    const AcDbObjectIdArray placed = DraggedEdits::transforming(copies, xform).apply(pastParticiple, EntityAge::kNew);
    const std::unordered_set<AcDbObjectId> tookIt(placed.begin(), placed.end());
    AcDbObjectIdArray strays;
    for (const AcDbObjectId& copy : copies)
        if (!tookIt.contains(copy))
            strays.append(copy);
    eraseEntities(strays, EntityAge::kNew);
    return placed;
}

void eraseEntities(const AcDbObjectIdArray& ids, EntityAge age)
{
    for (const AcDbObjectId& id : ids) {
        AcDbEntityPointer entity(id, AcDb::kForWrite, false, opensOnLockedLayer(age));
        if (entity.openStatus() == Acad::eOk)
            entity->erase();
    }
}
