#include "ListUpdates.h"

#include "ListChanges.h"
#include "PositionsReadOnce.h"
#include "QZTRBiegeListe.h"
#include "QZTRMatteListe.h"
#include "QZTRStabListe.h"
#include "ScheduleChanges.h"
#include "SettingsReadsNoted.h"

#include "CommandNames.h"
#include "DrawingSelection.h"
#include "LockedLayers.h"
#include "ModelSpace.h"

#include "ap/AcApDocManager.h"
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

// Anything noted, or a setting set, since the lists were last brought up to date.
bool changedSinceSettled(const AcDbDatabase* drawing)
{
    const std::optional<ScheduleChanges::Settling> settled = ScheduleChanges::settled(drawing);
    return !settled || ScheduleChanges::notedSince(drawing, settled->mark) ||
           settled->settingsSet != settingsSetCount();
}

} // namespace

bool plotsOrSaves(const ACHAR* command)
{
    return command != nullptr &&
           isOneOfCommands(command, {L"PLOT", L"-PLOT", L"PRINT", L"QPRINT", L"PUBLISH", L"QSAVE", L"BATCHPLOTLAYOUT"});
}

void updateSchedules(ListUpdate when)
{
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    if (drawing == nullptr || (when == ListUpdate::kAfterChanges && !changedSinceSettled(drawing)))
        return;
    const ScheduleChanges::PassUnnoted unnoted;
    Updated updated;
    updateEach<QZTRBiegeListe>(
        L"QZTRBiegeListe", [](QZTRBiegeListe& schedule) { return schedule.calculateBlockRecord(); }, updated);
    if (updated.shown)
        flushGraphics();
}

void recalculateBendingSchedules()
{
    const ScheduleChanges::PassUnnoted unnoted;
    Updated updated;
    updateEach<QZTRBiegeListe>(
        L"QZTRBiegeListe", [](QZTRBiegeListe& schedule) { return schedule.recalculateBlockRecord(); }, updated);
    if (updated.shown)
        flushGraphics();
}

void compareListRows()
{
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    if (drawing == nullptr)
        return;
    const ListChanges changes(drawing);
    if (!changes.anything()) {
        ScheduleChanges::settle(drawing, changes.now());
        return;
    }
    const auto mark = [&changes](auto& list) { return list.markWhereRowsChanged(changes); };
    const ScheduleChanges::PassUnnoted unnoted;
    Updated updated;
    {
        // No position changes while the bar lists compare: each is read once for all of them.
        const PositionsReadOnce positions;
        updateEach<QZTRStabListe>(L"QZTRStabListe", mark, updated);
    }
    updateEach<QZTRMatteListe>(L"QZTRMatteListe", mark, updated);
    if (!updated.missed)
        ScheduleChanges::settle(drawing, changes.now());
    if (updated.shown)
        flushGraphics();
}

void updateListsAtCommandEnd()
{
    updateSchedules(ListUpdate::kAfterChanges);
    AcApDocManager* documents = acDocManager;
    if (documents == nullptr || documents->inputPending(documents->curDocument()) == 0)
        compareListRows();
}
