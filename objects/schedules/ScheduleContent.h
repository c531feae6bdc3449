#pragma once
// The lines, texts and sketches of a bending schedule's table as one computation gives them, in
// no drawing yet. They go into the table's block record only where they differ from what it
// holds: a recount that comes to the same table leaves the record, its handles and the undo
// history as they are, and one that changes it is part of the command that changed the counts.
#include "db/AcDbEntity.h"
#include "db/AcDbExtents.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGeVector3d.h"

#include <cstdint>
#include <memory>
#include <vector>

// Which part of the table an entity belongs to: a row (by its place in the table), the frame and
// headings of a column block, or the sections after the rows.
struct SchedulePart {
    enum class Kind : std::uint8_t { kRow, kBlock, kTail };
    Kind kind = Kind::kTail;
    int index = 0;
    bool operator==(const SchedulePart&) const = default;
};

class ScheduleContent {
public:
    // The part that the entities added from now on belong to.
    void beginPart(SchedulePart part) { part_ = part; }
    SchedulePart currentPart() const { return part_; }
    // Takes a new entity of the table, in no drawing, into the current part or the one given.
    void add(std::unique_ptr<AcDbEntity> entity);
    void add(std::unique_ptr<AcDbEntity> entity, SchedulePart part);
    std::size_t size() const { return entities_.size(); }
    SchedulePart partAt(std::size_t index) const { return parts_[index]; }
    // The box of each entity drawn (empty for one that has none), in the order they were added.
    std::vector<AcDbExtents> entityExtents() const;
    void moveBy(const AcGeVector3d& offset);
    // The record keeps those of the held entities that equal one made, whatever their order, and
    // gets the other made ones appended; the other held ones are erased. ids: the entity in the
    // record of each made one (null when it could not be appended). True when the record changed;
    // false (with ids empty) also when it cannot be changed.
    bool storeIn(AcDbObjectId recordId, const AcDbObjectIdArray& held, std::vector<AcDbObjectId>& ids);

private:
    std::vector<std::unique_ptr<AcDbEntity>> entities_;
    std::vector<SchedulePart> parts_;
    SchedulePart part_;
};
