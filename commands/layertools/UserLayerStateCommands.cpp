// The one layer state the user saves and restores by hand, apart from the history.
#include "LayerRegeneration.h"
#include "LayerStates.h"
#include "LayerToolsCommands.h"
#include "LayerToolsTexts.h"

#include "db/AcDbDatabase.h"

void cmdLayStatSave(KOBAR_ArxService& service)
{
    AcDbDatabase* database = workingDrawing();
    if (database == nullptr)
        return;
    AcDbLayerStateManager& states = *database->getLayerStateManager();
    // There is one user state per drawing: the earlier one gives up its name before the new one is
    // saved. When there is none yet, the failed deletion is of no account.
    states.deleteLayerState(kUserStateName);
    states.saveLayerState(kUserStateName, kLayerStateMask);
    printLayerToolsText(service, LayerToolsText::kUserStateSaved);
}

// Restores without storing the present layers in the history, so the history's position and slots
// stay as they are.
void cmdLayStatLoad(KOBAR_ArxService& service)
{
    AcDbDatabase* database = workingDrawing();
    if (database == nullptr)
        return;
    AcDbLayerStateManager& states = *database->getLayerStateManager();
    if (!states.hasLayerState(kUserStateName)) {
        printLayerToolsText(service, LayerToolsText::kNoUserState);
        return;
    }
    // Must come before the restore, which changes the very frozen flags that are compared here.
    const bool thaws = stateThawsFrozenLayer(states, kUserStateName);
    states.restoreLayerState(kUserStateName);
    printLayerToolsText(service, LayerToolsText::kUserStateRestored);
    if (thaws)
        regenAfterLayerChange(service);
}
