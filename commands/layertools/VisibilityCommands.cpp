// The visibility commands: each stores the layer state before it in the history first.
#include "LayerRegeneration.h"
#include "LayerStateHistory.h"
#include "LayerStates.h"
#include "LayerSwitching.h"
#include "LayerToolsCommands.h"
#include "LayerToolsTexts.h"

#include "CommandInput.h"

#include "db/AcDbEntity.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "ed/acedSelection.h"

#include <optional>
#include <unordered_set>

namespace {

// The entities the user selects after the prompt, or the pick-first set; nothing (and the note
// that nothing was selected) when the selection is empty or cancelled.
std::optional<AcDbObjectIdArray> selectEntities(KOBAR_ArxService& service, LayerToolsText prompt)
{
    // Printed separately because acedSSGet is called without a prompt or filter of its own.
    printLayerToolsText(service, prompt);
    ads_name set;
    // Any result but RTNORM leaves no selection set to take over, so set is not touched
    // afterwards.
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) {
        printLayerToolsText(service, LayerToolsText::kNothingSelected);
        return std::nullopt;
    }
    return takeSelection(set);
}

} // namespace

void cmdAllLayerOn(KOBAR_ArxService& service)
{
    AcDbDatabase* database = workingDrawing();
    if (database == nullptr)
        return;
    // Pushed before the change, so that LAYSTATBEFORE can bring back the layers as they were.
    pushLayerState(database);
    // Layers switched off are still regenerated with the drawing, unlike frozen ones, so turning
    // them on needs no regeneration afterwards.
    changeLayers(
        database, [](const AcDbLayerTableRecord& layer) { return layer.isOff(); },
        [](AcDbLayerTableRecord& layer) { layer.setIsOff(false); });
    printLayerToolsText(service, LayerToolsText::kAllLayersOn);
}

void cmdAllLayerThaw(KOBAR_ArxService& service)
{
    AcDbDatabase* database = workingDrawing();
    if (database == nullptr)
        return;
    pushLayerState(database);
    changeLayers(
        database, [](const AcDbLayerTableRecord& layer) { return layer.isFrozen(); },
        [](AcDbLayerTableRecord& layer) { layer.setIsFrozen(false); });
    // Runs after the layers are thawed, since a regeneration before that would still leave their
    // entities out. Inside another command it only notes that one is due.
    regenAfterLayerChange(service);
    printLayerToolsText(service, LayerToolsText::kAllLayersThawed);
}

void cmdLayerOff(KOBAR_ArxService& service)
{
    AcDbDatabase* database = workingDrawing();
    if (database == nullptr)
        return;
    // The selection comes before the push: a cancelled one leaves the history alone, including the
    // states the user could still step forward to, which a push would drop.
    const std::optional<AcDbObjectIdArray> selected = selectEntities(service, LayerToolsText::kSelectLayersOff);
    if (!selected)
        return;
    pushLayerState(database);
    switchSelectedLayers(*selected, false);
}

void cmdLayerOnly(KOBAR_ArxService& service)
{
    AcDbDatabase* database = workingDrawing();
    if (database == nullptr)
        return;
    const std::optional<AcDbObjectIdArray> selected = selectEntities(service, LayerToolsText::kSelectLayersOnly);
    if (!selected)
        return;
    pushLayerState(database);
    // Every other layer off and the selected ones on, each layer written once.
    const AcDbObjectIdArray kept = layersOf(*selected);
    // The test and the change both ask for every layer whether it is kept; the set answers without
    // searching the array.
    const std::unordered_set<AcDbObjectId> keptLayers(kept.begin(), kept.end());
    // A layer needs writing when "is off" equals "is kept": kept but off, or not kept but on. With
    // A selected, A and B on and C off, only B is written and goes off. The change can then set
    // the wanted state without asking again what the layer was.
    changeLayers(
        database,
        [&](const AcDbLayerTableRecord& layer) { return layer.isOff() == (keptLayers.count(layer.objectId()) != 0); },
        [&](AcDbLayerTableRecord& layer) { layer.setIsOff(keptLayers.count(layer.objectId()) == 0); });
}

// Unlike the other selecting commands it writes the layers itself, because it needs the result of
// each freeze.
void cmdLayerFreeze(KOBAR_ArxService& service)
{
    AcDbDatabase* database = workingDrawing();
    if (database == nullptr)
        return;
    const std::optional<AcDbObjectIdArray> selected = selectEntities(service, LayerToolsText::kSelectLayersFreeze);
    if (!selected)
        return;
    pushLayerState(database);
    bool refused = false;
    // The host refuses to freeze the current layer. The loop goes on past the refusal, so the
    // other selected layers are still frozen, and the user is told after the loop.
    for (const AcDbObjectId& layerId : layersOf(*selected)) {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForWrite);
        if (layer.openStatus() == Acad::eOk && layer->setIsFrozen(true) == Acad::eCannotFreezeCurrentLayer)
            refused = true;
    }
    if (refused)
        printLayerToolsText(service, LayerToolsText::kCurrentLayerNotFrozen);
}
