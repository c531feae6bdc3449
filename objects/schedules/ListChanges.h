#pragma once
// What changed in a drawing since its lists last compared their rows: the objects its log noted
// since (ScheduleChanges; U and REDO note what they put back too); everything where the log does
// not reach back that far or the drawing is not followed.
#include "ScheduleChangeEffects.h"
#include "ScheduleChanges.h"

#include "db/AcDbObjectId.h"

#include <vector>

class AcDbDatabase;
class AcRxClass;

class ListChanges {
public:
    explicit ListChanges(const AcDbDatabase* drawing);

    // Where the log and the settings stood when they were taken: the lists are up to date with it
    // once each has compared what bears on it.
    const ScheduleChanges::Settling& now() const { return now_; }
    bool everything() const { return everything_; }
    bool anything() const { return everything_ || !ids_.empty(); }
    // Everything, or a change of an object of the class or one derived from it.
    bool touch(const AcRxClass* objectClass) const;
    const std::vector<AcDbObjectId>& ids() const { return ids_; }
    // How each object noted bears on the positions' rows, worked out as they are taken: before any
    // list is opened, since a list reads the others' notes while it is open itself. A text style
    // bears on none.
    const std::vector<ScheduleChangeEffect>& effects() const { return effects_; }

private:
    ScheduleChanges::Settling now_;
    bool everything_ = true;
    std::vector<AcDbObjectId> ids_;
    std::vector<ScheduleChangeEffect> effects_;
};
