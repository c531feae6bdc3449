#include "ListUpdates.h"

#include "ListChanges.h"
#include "PositionsReadOnce.h"
#include "QZTRBiegeListe.h"
#include "QZTRCoordPointList.h"
#include "QZTRMatteListe.h"
#include "QZTRMatteMark.h"
#include "QZTRStabListe.h"
#include "ScheduleChanges.h"

#include "CommandNames.h"
#include "DrawingSelection.h"
#include "LockedLayers.h"
#include "ModelSpace.h"

#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"

namespace {

struct Updated {
    // A list's graphics changed.
    bool shown = false;
    // A list could not be opened (someone holds it open): what changed is kept for the next time.
    bool missed = false;
};

// Each list of the class (found by its DXF name) opened for write and handed to the update, which
// answers whether its graphics changed.
template <class List, class Update> void updateEach(const wchar_t* typeName, Update update, Updated& updated)
{
    for (const AcDbObjectId& listId : entitiesOfType(typeName)) {
        AcDbObjectPointer<List> list(listId, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (list.openStatus() != Acad::eOk)
            updated.missed = true;
        else if (update(*list.object()))
            updated.shown = true;
    }
}

} // namespace

bool plotsOrSaves(const ACHAR* command)
{
    return command != nullptr &&
           isOneOfCommands(command, {L"PLOT", L"-PLOT", L"PRINT", L"QPRINT", L"PUBLISH", L"QSAVE", L"BATCHPLOTLAYOUT"});
}

void updateLists(ListUpdate when)
{
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    if (drawing == nullptr)
        return;
    const ListChanges changes(drawing);
    if (when == ListUpdate::kAfterChanges && !changes.anything())
        return;
    Updated updated;
    updateEach<QZTRBiegeListe>(
        L"QZTRBiegeListe", [](QZTRBiegeListe& schedule) { return schedule.calculateBlockRecord(); }, updated);
    const auto refresh = [&changes](auto& list) { return list.refreshShown(changes); };
    {
        // No position changes while the bar lists draw: each is read once for all of them.
        const PositionsReadOnce positions;
        updateEach<QZTRStabListe>(L"QZTRStabListe", refresh, updated);
    }
    updateEach<QZTRMatteListe>(L"QZTRMatteListe", refresh, updated);
    updateEach<QZTRCoordPointList>(L"QZTRCoordPointList", refresh, updated);
    updateEach<QZTRMatteMark>(L"QZTRMatteMark", refresh, updated);
    if (!updated.missed)
        ScheduleChanges::settle(drawing, changes.now());
    if (updated.shown)
        flushGraphics();
}
