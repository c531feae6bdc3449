#include "db/DrawnDependencies.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDimension.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbStub.h"

namespace {

// Entities own entities a level or two deep (a reference its attributes); more is a damaged drawing.
constexpr int kMaxOwnedDepth = 8;

// The entity that owns the object; null when its owner is none (a block, a dictionary).
AcDbStub* owningEntity(const AcDbObject* object)
{
    AcDbStub* owner = object->ownerId().stub();
    return owner != nullptr && AcDbEntity::cast(owner->object) != nullptr ? owner : nullptr;
}

// The block an entity draws besides itself; null for one that draws none. Asked of the object as
// it is (a cast reads nothing), so that only those that draw a block are opened.
AcDbObjectId blockDrawnBy(AcDbStub* stub)
{
    const AcDbObject* object = stub->object;
    if (AcDbBlockReference::cast(object) == nullptr && AcDbDimension::cast(object) == nullptr)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbEntity> entity(AcDbObjectId(stub), AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    if (const AcDbBlockReference* reference = AcDbBlockReference::cast(entity.object()))
        return reference->blockTableRecord();
    return AcDbDimension::cast(entity.object())->dimBlockId();
}

} // namespace

DrawnDependencies::DrawnDependencies(const std::vector<AcDbStub*>& changed)
{
    changedEntities_.reserve(changed.size());
    // Per block record met: whether it is a block of its own, which references draw, or a layout's
    // (one that cannot be asked now counts as a block).
    std::unordered_map<AcDbStub*, bool> definesBlock;
    auto noteIfBlockChanged = [&](AcDbStub* record) {
        const auto [known, isNew] = definesBlock.try_emplace(record, false);
        if (isNew) {
            AcDbObjectPointer<AcDbBlockTableRecord> block(AcDbObjectId(record), AcDb::kForRead);
            known->second = block.openStatus() != Acad::eOk || !block->isLayout();
        }
        if (known->second)
            changedBlocks_.insert(record);
    };
    for (AcDbStub* stub : changed) {
        changedEntities_.push_back(stub);
        const AcDbObject* object = stub->object;
        if (AcDbBlockTableRecord::cast(object) != nullptr) {
            noteIfBlockChanged(stub);
            continue;
        }
        if (AcDbEntity::cast(object) == nullptr)
            continue;
        for (int depth = 0; depth < kMaxOwnedDepth; ++depth) {
            AcDbStub* owner = owningEntity(object);
            if (owner == nullptr)
                break;
            changedEntities_.push_back(owner);
            object = owner->object;
        }
        AcDbStub* holder = object->ownerId().stub();
        if (holder != nullptr && AcDbBlockTableRecord::cast(holder->object) != nullptr)
            noteIfBlockChanged(holder);
    }
}

bool DrawnDependencies::drawsChangedBlock(AcDbStub* entity)
{
    const AcDbObjectId blockId = blockDrawnBy(entity);
    return !blockId.isNull() && blockChanged(blockId);
}

bool DrawnDependencies::blockChanged(AcDbObjectId blockId)
{
    AcDbStub* block = blockId.stub();
    if (changedBlocks_.count(block) != 0)
        return true;
    // Asked already, or being asked (a block that draws itself, as a damaged drawing may have it).
    if (const auto [asked, isNew] = blocksAsked_.try_emplace(block, false); !isNew)
        return asked->second;
    AcDbObjectPointer<AcDbBlockTableRecord> record(blockId, AcDb::kForRead);
    if (record.openStatus() != Acad::eOk)
        return false;
    const std::vector<AcDbObjectId> entities = record->entityIds();
    record.close();
    for (const AcDbObjectId& id : entities)
        if (!id.isErased() && drawsChangedBlock(id.stub()))
            return blocksAsked_[block] = true;
    return false;
}
