// The ring: slot 1 holds the newest stored state. After k steps back the k states stepped over
// stand at its top, slot 20 the one left most recently, down to slot 21 - k.
#include "LayerStateHistory.h"

#include "BackPosition.h"
#include "LayerRegeneration.h"
#include "LayerStates.h"
#include "LayerToolsTexts.h"

#include "db/AcDbDatabase.h"

namespace {

AcDbLayerStateManager& statesOf(AcDbDatabase* database)
{
    return *database->getLayerStateManager();
}

// Every state one slot up, towards the oldest; what is in the top slot must have gone before.
void shiftRingUp(AcDbLayerStateManager& states)
{
    for (int slot = kHistorySize - 1; slot >= 1; --slot)
        states.renameLayerState(historyStateName(slot), historyStateName(slot + 1));
}

// Every state one slot down, towards the newest; what is in slot 1 must have gone before.
void shiftRingDown(AcDbLayerStateManager& states)
{
    for (int slot = 1; slot < kHistorySize; ++slot)
        states.renameLayerState(historyStateName(slot + 1), historyStateName(slot));
}

// One step through the ring: the state of one end is shown, the layers as they are now go to
// the other end, and the ring moves towards the end that was taken.
struct HistoryStep {
    int shownSlot;
    int keptSlot;
    int stepsBack;
    void (*shiftRing)(AcDbLayerStateManager&);
    LayerToolsText nothingThere;
    LayerToolsText done;
};

constexpr HistoryStep kStepBack{1, kHistorySize, 1, shiftRingDown, LayerToolsText::kNoEarlierState,
                                LayerToolsText::kSteppedBack};
constexpr HistoryStep kStepForward{kHistorySize, 1, -1, shiftRingUp, LayerToolsText::kNoLaterState,
                                   LayerToolsText::kSteppedForward};

void stepThroughHistory(KOBAR_ArxService& service, const HistoryStep& step)
{
    AcDbDatabase* database = workingDrawing();
    if (database == nullptr)
        return;
    AcDbLayerStateManager& states = statesOf(database);
    const int stepsBack = readBackPosition(database) + step.stepsBack;
    if (stepsBack < 0 || stepsBack > kHistorySize || !states.hasLayerState(historyStateName(step.shownSlot))) {
        printLayerToolsText(service, step.nothingThere);
        return;
    }
    // The stepping state of a step that never ended must not stand in the way of this one.
    states.deleteLayerState(kSteppingStateName);
    states.renameLayerState(historyStateName(step.shownSlot), kSteppingStateName);
    step.shiftRing(states);
    states.saveLayerState(historyStateName(step.keptSlot), kLayerStateMask);
    const bool thaws = stateThawsFrozenLayer(states, kSteppingStateName);
    states.restoreLayerState(kSteppingStateName);
    states.deleteLayerState(kSteppingStateName);
    printLayerToolsText(service, step.done);
    writeBackPosition(database, stepsBack);
    if (thaws)
        regenAfterLayerChange(service);
}

} // namespace

void pushLayerState(AcDbDatabase* database)
{
    AcDbLayerStateManager& states = statesOf(database);
    if (const int steps = readBackPosition(database); steps > 0) {
        for (int slot = kHistorySize; slot > kHistorySize - steps; --slot)
            states.deleteLayerState(historyStateName(slot));
        writeBackPosition(database, 0);
    }
    states.deleteLayerState(historyStateName(kHistorySize));
    shiftRingUp(states);
    states.saveLayerState(historyStateName(1), kLayerStateMask);
}

void cmdLayStatBefore(KOBAR_ArxService& service)
{
    stepThroughHistory(service, kStepBack);
}

void cmdLayStatNext(KOBAR_ArxService& service)
{
    stepThroughHistory(service, kStepForward);
}

void cmdLayStatDelete(KOBAR_ArxService& service)
{
    AcDbDatabase* database = workingDrawing();
    if (database == nullptr)
        return;
    AcDbLayerStateManager& states = statesOf(database);
    bool deleted = false;
    for (int slot = 1; slot <= kHistorySize; ++slot)
        deleted = states.deleteLayerState(historyStateName(slot)) == Acad::eOk || deleted;
    printLayerToolsText(service, deleted ? LayerToolsText::kHistoryDeleted : LayerToolsText::kNoHistoryToDelete);
}
