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

// Shows the state "QZTR_Layerstatus_Temp" and deletes it; true when that thawed a frozen layer.
bool showSteppingState(AcDbLayerStateManager& states)
{
    const bool thaws = stateThawsFrozenLayer(states, kSteppingStateName);
    states.restoreLayerState(kSteppingStateName);
    states.deleteLayerState(kSteppingStateName);
    return thaws;
}

// The stepping state of a step that never ended must not stand in the way of this one.
void takeOutOfRing(AcDbLayerStateManager& states, int slot)
{
    states.deleteLayerState(kSteppingStateName);
    states.renameLayerState(historyStateName(slot), kSteppingStateName);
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
    for (int slot = kHistorySize - 1; slot >= 1; --slot)
        states.renameLayerState(historyStateName(slot), historyStateName(slot + 1));
    states.saveLayerState(historyStateName(1), kLayerStateMask);
}

void cmdLayStatBefore(KOBAR_ArxService& service)
{
    AcDbDatabase* database = workingDrawing();
    if (database == nullptr)
        return;
    AcDbLayerStateManager& states = statesOf(database);
    const int steps = readBackPosition(database);
    if (steps >= kHistorySize || !states.hasLayerState(historyStateName(1))) {
        printLayerToolsText(service, LayerToolsText::kNoEarlierState);
        return;
    }
    takeOutOfRing(states, 1);
    for (int slot = 1; slot < kHistorySize; ++slot)
        states.renameLayerState(historyStateName(slot + 1), historyStateName(slot));
    states.saveLayerState(historyStateName(kHistorySize), kLayerStateMask);
    const bool thaws = showSteppingState(states);
    printLayerToolsText(service, LayerToolsText::kSteppedBack);
    writeBackPosition(database, steps + 1);
    if (thaws)
        regenAfterLayerChange(service);
}

void cmdLayStatNext(KOBAR_ArxService& service)
{
    AcDbDatabase* database = workingDrawing();
    if (database == nullptr)
        return;
    AcDbLayerStateManager& states = statesOf(database);
    const int steps = readBackPosition(database);
    if (steps == 0 || !states.hasLayerState(historyStateName(kHistorySize))) {
        printLayerToolsText(service, LayerToolsText::kNoLaterState);
        return;
    }
    takeOutOfRing(states, kHistorySize);
    for (int slot = kHistorySize - 1; slot >= 1; --slot)
        states.renameLayerState(historyStateName(slot), historyStateName(slot + 1));
    states.saveLayerState(historyStateName(1), kLayerStateMask);
    const bool thaws = showSteppingState(states);
    printLayerToolsText(service, LayerToolsText::kSteppedForward);
    writeBackPosition(database, steps - 1);
    if (thaws)
        regenAfterLayerChange(service);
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
