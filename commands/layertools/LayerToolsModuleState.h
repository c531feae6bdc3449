#pragma once
// What the layer tools keep for their lifetime: the data module's service, found once at start-up.
#include "ModuleService.h"

ModuleService& layerToolsModuleService();

// Runs a command handler only when there is a service; without it (the data module did not
// start) the user is told why the command cannot run.
template <void (*Handler)(KOBAR_ArxService&)> void withLayerToolsService()
{
    if (KOBAR_ArxService* service = layerToolsModuleService().forCommand())
        Handler(*service);
}
