#include "ScheduleContent.h"

#include "LockedLayers.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbExtents.h"
#include "db/AcDbObjectPointer.h"
#include "db/BlockEntities.h"
#include "db/MemoryFiler.h"
#include "rx/AcRxClass.h"

namespace {

// What the entity files of itself: equal bytes, equal entity.
std::vector<Adesk::UInt8> filedFields(const AcDbEntity& entity)
{
    MemoryFiler filer(AcDb::kCopyFiler, entity.database());
    entity.dwgOutFields(&filer);
    return filer.takeBytes();
}

} // namespace

void ScheduleContent::add(std::unique_ptr<AcDbEntity> entity)
{
    if (entity != nullptr)
        entities_.push_back(std::move(entity));
}

void ScheduleContent::dimensions(double& width, double& height) const
{
    width = 0.0;
    height = 0.0;
    AcDbExtents extents;
    bool any = false;
    for (const std::unique_ptr<AcDbEntity>& entity : entities_) {
        AcDbExtents own;
        if (entity->getGeomExtents(own) != Acad::eOk)
            continue;
        extents.addExt(own);
        any = true;
    }
    if (!any)
        return;
    width = extents.maxPoint().x - extents.minPoint().x;
    height = -extents.minPoint().y;
}

void ScheduleContent::moveBy(const AcGeVector3d& offset)
{
    if (offset.isZeroLength())
        return;
    const AcGeMatrix3d move = AcGeMatrix3d::translation(offset);
    for (const std::unique_ptr<AcDbEntity>& entity : entities_)
        entity->transformBy(move);
}

bool ScheduleContent::matches(const AcDbObjectIdArray& held) const
{
    if (held.length() != static_cast<int>(entities_.size()))
        return false;
    for (int i = 0; i < held.length(); ++i) {
        AcDbEntityPointer entity(held[i], AcDb::kForRead);
        const AcDbEntity& made = *entities_[static_cast<size_t>(i)];
        if (entity.openStatus() != Acad::eOk || entity->isA() != made.isA() ||
            filedFields(*entity.object()) != filedFields(made))
            return false;
    }
    return true;
}

bool ScheduleContent::storeIn(AcDbObjectId recordId)
{
    AcDbObjectPointer<AcDbBlockTableRecord> record(recordId, AcDb::kForRead);
    if (record.openStatus() != Acad::eOk)
        return false;
    const AcDbObjectIdArray held = entitiesOfBlock(recordId);
    if (matches(held) || record->upgradeOpen() != Acad::eOk)
        return false;
    // The table follows the counts: on a locked layer too.
    for (const AcDbObjectId& id : held) {
        AcDbEntityPointer entity(id, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (entity.openStatus() == Acad::eOk)
            entity->erase();
    }
    for (std::unique_ptr<AcDbEntity>& entity : entities_) {
        if (record->appendAcDbEntity(entity.get()) == Acad::eOk)
            entity.release()->close();
    }
    entities_.clear();
    return true;
}
