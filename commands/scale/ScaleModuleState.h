#pragma once
// What the scale module keeps for its lifetime: the data module's service, found once at start-up,
// and the module's own instance, whose resources its dialogs are built from.
#include "ModuleService.h"

ModuleService& scaleModuleService();

// The module's own instance, whose resources its dialogs are built from.
HINSTANCE scaleModuleInstance();

class ScaleDialogResources : public ScopedModuleResources {
public:
    ScaleDialogResources() : ScopedModuleResources(scaleModuleInstance()) {}
};

// Runs a command handler only when there is a service; without it (the data module did not
// start) the user is told why the command cannot run.
template <void (*Handler)(KOBAR_ArxService&)> void withScaleService()
{
    if (KOBAR_ArxService* service = scaleModuleService().forCommand())
        Handler(*service);
}
