#include "ScheduleUpdates.h"

#include "QZTRBiegeListe.h"
#include "ScheduleChanges.h"

#include "CommandNames.h"
#include "DrawingSelection.h"
#include "LockedLayers.h"
#include "ModelSpace.h"

#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"

bool plotsOrSaves(const ACHAR* command)
{
    return command != nullptr &&
           isOneOfCommands(command, {L"PLOT", L"-PLOT", L"PRINT", L"QPRINT", L"PUBLISH", L"QSAVE", L"BATCHPLOTLAYOUT"});
}

void recalculateBendingSchedules()
{
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    const std::uint64_t counted = ScheduleChanges::mark(drawing);
    const AcDbObjectIdArray schedules = entitiesOfType(L"QZTRBiegeListe");
    for (const AcDbObjectId& scheduleId : schedules) {
        AcDbObjectPointer<QZTRBiegeListe> schedule(scheduleId, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (schedule.openStatus() == Acad::eOk)
            schedule->calculateBlockRecord();
    }
    // Every schedule has counted what changed; one that could not be opened counts everything later.
    ScheduleChanges::settle(drawing, counted);
    if (!schedules.isEmpty())
        flushGraphics();
}
