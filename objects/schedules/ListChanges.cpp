#include "ListChanges.h"

#include "db/AcDbTextStyleTableRecord.h"
#include "rx/AcRxClass.h"

#include <algorithm>

ListChanges::ListChanges(const AcDbDatabase* drawing) : now_(ScheduleChanges::now(drawing))
{
    const std::optional<ScheduleChanges::Settling> settled = ScheduleChanges::settled(drawing);
    if (!settled || !ScheduleChanges::since(drawing, settled->mark, ids_))
        return;
    everything_ = false;
    effects_.reserve(ids_.size());
    for (const AcDbObjectId& id : ids_) {
        // A text style bears on no row: what a list writes with it, the drawing follows for it.
        const AcRxClass* changedClass = id.objectClass();
        const bool style = changedClass != nullptr && changedClass->isDerivedFrom(AcDbTextStyleTableRecord::desc());
        effects_.push_back(style ? ScheduleChangeEffect{ScheduleChangeEffect::Kind::kNone, {}}
                                 : scheduleChangeEffect(id, AcDbObjectId::kNull));
    }
}

bool ListChanges::touch(const AcRxClass* objectClass) const
{
    return everything_ || std::any_of(ids_.begin(), ids_.end(), [objectClass](const AcDbObjectId& id) {
               const AcRxClass* changedClass = id.objectClass();
               return changedClass != nullptr && changedClass->isDerivedFrom(objectClass);
           });
}
