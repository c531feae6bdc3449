#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/BlockEntities.h"
#include "ed/commands/CommandSelection.h"
#include "ed/commands/EditReport.h"
#include "ed/commands/EditingCommands.h"
#include "ed/commands/EntityCopies.h"

namespace {

// A block reference comes apart as a CAD host takes it apart: the entities of its block are
// deep-cloned beside it in the explode context and placed by the block transform (the attribute
// definitions come back, the attribute values go). The reference goes once its pieces are placed:
// when a piece refuses the transform, or the reference its erase, no piece stays and the reference
// is left as it was, with nothing filed that REDO could replay.
Acad::ErrorStatus explodeReference(AcDbBlockReference& reference)
{
    AcDbDatabase* database = reference.database();
    if (database == nullptr)
        return Acad::eNoDatabase;
    AcDbIdMapping idMap;
    idMap.setDeepCloneContext(AcDb::kDcExplode);
    const AcDbObjectIdArray sources = entitiesOfBlock(reference.blockTableRecord());
    Acad::ErrorStatus status = database->deepCloneObjects(sources, reference.ownerId(), idMap);
    const AcDbObjectIdArray pieces = clonesOf(sources, idMap);
    const AcGeMatrix3d xform = reference.blockTransform();
    // Where the reference puts the block as it was made, the pieces lie where they are: no piece is
    // asked for a transform it could refuse.
    const bool inPlace = xform.isEqualTo(AcGeMatrix3d::kIdentity);
    for (int i = 0; status == Acad::eOk && !inPlace && i < pieces.length(); ++i) {
        AcDbEntityPointer piece(pieces[i], AcDb::kForWrite, false, opensOnLockedLayer(EntityAge::kNew));
        status = piece.openStatus() == Acad::eOk ? piece->transformBy(xform) : piece.openStatus();
    }
    if (status == Acad::eOk)
        status = reference.erase();
    if (status != Acad::eOk)
        eraseEntities(pieces, EntityAge::kNew);
    return status;
}

// Any other entity gives its pieces (explode), which join the block that owns it.
Acad::ErrorStatus explodeInPlace(AcDbEntity& entity)
{
    AcDbVoidPtrArray pieces;
    Acad::ErrorStatus status = entity.explode(pieces);
    if (status == Acad::eOk)
        status = entity.erase();
    AcDbObjectPointer<AcDbBlockTableRecord> owner;
    if (status == Acad::eOk)
        status = owner.open(entity.ownerId(), AcDb::kForWrite);
    for (void* piece : pieces) {
        auto* pieceEntity = static_cast<AcDbEntity*>(piece);
        if (status == Acad::eOk && owner->appendAcDbEntity(pieceEntity) == Acad::eOk)
            pieceEntity->close();
        else
            delete pieceEntity;
    }
    return status;
}

} // namespace

void EditingCommands::explode()
{
    AcDbObjectIdArray ids;
    if (CommandSelection::select(ids) != RTNORM)
        return;
    int refused = 0;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk) {
            ++refused;
            continue;
        }
        AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
        const Acad::ErrorStatus status = reference != nullptr ? explodeReference(*reference) : explodeInPlace(*entity);
        if (status == Acad::eOk) {
            entity->close();
        } else {
            entity->cancel();
            ++refused;
        }
    }
    reportNotEdited(refused, L"exploded");
}
