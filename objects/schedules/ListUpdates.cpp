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

// Each schedule of the working drawing counted by the member given; what the count writes is no
// change a list shows.
void countEverySchedule(bool (QZTRBiegeListe::*count)())
{
    const ScheduleChanges::PassUnnoted unnoted;
    Updated updated;
    updateEach<QZTRBiegeListe>(
        L"QZTRBiegeListe", [count](QZTRBiegeListe& schedule) { return (schedule.*count)(); }, updated);
    if (updated.shown)
        flushGraphics();
}

enum class ListUpdate {
    // At a command's end: nothing is done for a drawing in which nothing changed.
    kAfterChanges,
    // Before a plot or save: the schedules count in any case.
    kBeforeOutput,
};

// Anything noted, or a setting set, since the lists were last brought up to date.
bool changedSinceSettled(const AcDbDatabase* drawing)
{
    const std::optional<ScheduleChanges::Settling> settled = ScheduleChanges::settled(drawing);
    return !settled || ScheduleChanges::notedSince(drawing, settled->mark) ||
           settled->settingsSet != settingsSetCount();
}

// The bending schedules count what changed.
void updateSchedules(ListUpdate when)
{
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    if (drawing == nullptr || (when == ListUpdate::kAfterChanges && !changedSinceSettled(drawing)))
        return;
    countEverySchedule(&QZTRBiegeListe::calculateBlockRecord);
}

// The bar lists and mesh lists compare their rows with what changed and are marked where they
// differ.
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

} // namespace

bool plotsOrSaves(const ACHAR* command)
{
    return command != nullptr &&
           isOneOfCommands(command, {L"PLOT", L"-PLOT", L"PRINT", L"QPRINT", L"PUBLISH", L"QSAVE", L"BATCHPLOTLAYOUT"});
}

void recalculateBendingSchedules()
{
    countEverySchedule(&QZTRBiegeListe::recalculateBlockRecord);
}

void updateListsAtCommandEnd()
{
    updateSchedules(ListUpdate::kAfterChanges);
    AcApDocManager* documents = acDocManager;
    if (documents == nullptr || documents->inputPending(documents->curDocument()) == 0)
        compareListRows();
}

void updateListsBeforeOutput()
{
    updateSchedules(ListUpdate::kBeforeOutput);
    compareListRows();
}
