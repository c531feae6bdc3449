#include "LayerToolsCommandTable.h"

#include "LayerStateHistory.h"
#include "LayerToolsCommands.h"
#include "LayerToolsModuleState.h"

#include "KOBAR_ArxService.h"

#include "ed/AcEdCommandStack.h"

namespace {

constexpr const wchar_t* kLayerToolsGroup = L"QZTRKOBAR_LayertoolUI";

struct LayerToolsCommand {
    const wchar_t* globalName;
    Adesk::Int32 flags;
    AcRxFunctionPtr handler;
};

constexpr Adesk::Int32 kTransparent = ACRX_CMD_TRANSPARENT;
constexpr Adesk::Int32 kTransparentWithPickfirst = ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET;

const LayerToolsCommand kCommands[] = {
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
    KOBAR_ArxService* service = layerToolsModuleService().found();
    for (const LayerToolsCommand& command : kCommands) {
        const CString localName =
            service != nullptr ? service->getCmdTranslation(command.globalName) : CString(command.globalName);
        acedRegCmds->addCommand(kLayerToolsGroup, command.globalName, localName, command.flags, command.handler);
    }
}

void removeLayerToolsCommands()
{
    acedRegCmds->removeGroup(kLayerToolsGroup);
}
