#pragma once
// What the settings module keeps for its lifetime: the data module's service, found once at
// start-up, and the module's own instance, whose resources its dialogs are built from.
#include "ModuleService.h"

ModuleService& initModuleService();

// The service found, null without one; for the start-up, which runs without it too.
inline KOBAR_ArxService* foundInitService()
{
    return initModuleService().found();
}

HINSTANCE initModuleInstance();

class InitDialogResources : public ScopedModuleResources {
public:
    InitDialogResources() : ScopedModuleResources(initModuleInstance()) {}
};

// Runs a command handler only when there is a service; without it (the data module did not
// start) the user is told why the command cannot run.
template <void (*Handler)(KOBAR_ArxService&)> void withInitService()
{
    if (KOBAR_ArxService* service = initModuleService().forCommand())
        Handler(*service);
}
