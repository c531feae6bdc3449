#include "ScheduleContent.h"

#include "LockedLayers.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/MemoryFiler.h"
#include "rx/AcRxClass.h"

#include <string>
#include <unordered_map>

namespace {

// What the entity files of itself, with its class: equal text, equal entity.
std::string filedFields(const AcDbEntity& entity)
{
    MemoryFiler filer(AcDb::kCopyFiler, entity.database());
    entity.dwgOutFields(&filer);
    const std::vector<Adesk::UInt8> bytes = filer.takeBytes();
    const std::wstring className = entity.isA()->name();
    std::string filed(className.begin(), className.end());
    filed.push_back('\0');
    filed.append(bytes.begin(), bytes.end());
    return filed;
}

} // namespace

void ScheduleContent::add(std::unique_ptr<AcDbEntity> entity)
{
    add(std::move(entity), part_);
}

void ScheduleContent::add(std::unique_ptr<AcDbEntity> entity, SchedulePart part)
{
    if (entity == nullptr)
        return;
    entities_.push_back(std::move(entity));
    parts_.push_back(part);
}

std::vector<AcDbExtents> ScheduleContent::entityExtents() const
{
    std::vector<AcDbExtents> boxes(entities_.size());
    for (std::size_t i = 0; i < entities_.size(); ++i)
        if (entities_[i]->getGeomExtents(boxes[i]) != Acad::eOk)
            boxes[i] = AcDbExtents();
    return boxes;
}

void ScheduleContent::moveBy(const AcGeVector3d& offset)
{
    if (offset.isZeroLength())
        return;
    const AcGeMatrix3d move = AcGeMatrix3d::translation(offset);
    for (const std::unique_ptr<AcDbEntity>& entity : entities_)
        entity->transformBy(move);
}

bool ScheduleContent::storeIn(AcDbObjectId recordId, const AcDbObjectIdArray& held, std::vector<AcDbObjectId>& ids)
{
    ids.clear();
    AcDbObjectPointer<AcDbBlockTableRecord> record(recordId, AcDb::kForRead);
    if (record.openStatus() != Acad::eOk)
        return false;
    std::unordered_multimap<std::string, AcDbObjectId> unmatched;
    for (const AcDbObjectId& id : held) {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk)
            unmatched.emplace(filedFields(*entity.object()), id);
    }
    std::vector<AcDbObjectId> kept(entities_.size());
    std::vector<std::size_t> missing;
    for (std::size_t i = 0; i < entities_.size(); ++i) {
        const auto equal = unmatched.find(filedFields(*entities_[i]));
        if (equal == unmatched.end()) {
            missing.push_back(i);
            continue;
        }
        kept[i] = equal->second;
        unmatched.erase(equal);
    }
    if (missing.empty() && unmatched.empty()) {
        ids = std::move(kept);
        return false;
    }
    if (record->upgradeOpen() != Acad::eOk)
        return false;
    // The table follows the counts: on a locked layer too.
    for (const auto& [fields, id] : unmatched) {
        AcDbEntityPointer entity(id, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (entity.openStatus() == Acad::eOk)
            entity->erase();
    }
    for (const std::size_t i : missing) {
        AcDbObjectId id;
        if (record->appendAcDbEntity(id, entities_[i].get()) == Acad::eOk) {
            entities_[i].release()->close();
            kept[i] = id;
        }
    }
    ids = std::move(kept);
    return true;
}
