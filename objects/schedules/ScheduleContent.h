#pragma once
// The lines, texts and sketches of a bending schedule's table as one computation gives them, in
// no drawing yet. They go into the table's block record only where they differ from what it
// holds: a recount that comes to the same table leaves the record, its handles and the undo
// history as they are, and one that changes it is part of the command that changed the counts.
#include "db/AcDbEntity.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGeVector3d.h"

#include <memory>
#include <vector>

class ScheduleContent {
public:
    // Takes a new entity of the table, in no drawing.
    void add(std::unique_ptr<AcDbEntity> entity);
    // The table's width, and its height below y = 0 (the table grows down from there).
    void dimensions(double& width, double& height) const;
    void moveBy(const AcGeVector3d& offset);
    // The record gets these entities in place of its own unless it holds equal ones in this
    // order; true when it was changed. False also when the record cannot be opened.
    bool storeIn(AcDbObjectId recordId);

private:
    bool matches(const AcDbObjectIdArray& held) const;

    std::vector<std::unique_ptr<AcDbEntity>> entities_;
};
