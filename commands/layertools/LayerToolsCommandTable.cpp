/*
 * Binds the command names to their handlers and hands the table to the host under one group name.
 * Each handler is wrapped so that the service is looked for when the command runs, not when it is
 * registered; the table is therefore the same with or without the data module.
 */
#include "LayerToolsCommandTable.h"

#include "LayerStateHistory.h"
#include "LayerToolsCommands.h"
#include "LayerToolsModuleState.h"

#include "ModuleCommands.h"

#include "ed/AcEdCommandStack.h"

namespace {

// Registering and removing must use the same group name, since removal takes away whatever is
// registered under it.
constexpr const wchar_t* kLayerToolsGroup = L"QZTRKOBAR_LayertoolUI";

constexpr Adesk::Int32 kTransparent = ACRX_CMD_TRANSPARENT;
// ACRX_CMD_USEPICKSET lets a command use what was selected before it started; without the flag the
// host clears that selection.
constexpr Adesk::Int32 kTransparentWithPickfirst = ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET;

const ModuleCommand kCommands[] = {
    {L"LAYSTATBEFORE", kTransparent, withLayerToolsService<cmdLayStatBefore>},
    {L"LAYSTATNEXT", kTransparent, withLayerToolsService<cmdLayStatNext>},
    {L"LAYSTATDELETE", kTransparent, withLayerToolsService<cmdLayStatDelete>},
    {L"LAYSTATSAVE", kTransparent, withLayerToolsService<cmdLayStatSave>},
    {L"LAYSTATLOAD", kTransparent, withLayerToolsService<cmdLayStatLoad>},
    {L"ALLLAYERON", kTransparent, withLayerToolsService<cmdAllLayerOn>},
    {L"LAYEROFF", kTransparentWithPickfirst, withLayerToolsService<cmdLayerOff>},
    {L"LAYERONLY", kTransparentWithPickfirst, withLayerToolsService<cmdLayerOnly>},
    {L"ALLLAYERTHAW", kTransparentWithPickfirst, withLayerToolsService<cmdAllLayerThaw>},
    {L"LAYERFREEZE", kTransparentWithPickfirst, withLayerToolsService<cmdLayerFreeze>},
};

} // namespace

void registerLayerToolsCommands()
{
    // The service is needed here only for the local names, so it has to have been looked up before
    // this call.
    registerModuleCommands(kLayerToolsGroup, kCommands, layerToolsModuleService().found());
}

void removeLayerToolsCommands()
{
    acedRegCmds->removeGroup(kLayerToolsGroup);
}
