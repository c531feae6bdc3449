#include "ScheduleUpdates.h"

#include "QZTRBiegeListe.h"

#include "CommandNames.h"
#include "DrawingSelection.h"
#include "LockedLayers.h"
#include "ModelSpace.h"

#include "db/AcDbObjectPointer.h"

bool plotsOrSaves(const ACHAR* command)
{
    return command != nullptr &&
           isOneOfCommands(command, {L"PLOT", L"-PLOT", L"PRINT", L"QPRINT", L"PUBLISH", L"QSAVE", L"BATCHPLOTLAYOUT"});
}

void recalculateBendingSchedules()
{
    const AcDbObjectIdArray schedules = entitiesOfType(L"QZTRBiegeListe");
    if (schedules.isEmpty())
        return;
    for (const AcDbObjectId& scheduleId : schedules) {
        AcDbObjectPointer<QZTRBiegeListe> schedule(scheduleId, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (schedule.openStatus() == Acad::eOk)
            schedule->calculateBlockRecord();
    }
    flushGraphics();
}
