#pragma once
// What the information module keeps for its lifetime: the data module's service, found once at
// start-up, and the module's own instance, whose resources its dialogs are built from.
#include "ModuleService.h"

ModuleService& infoModuleService();

// The service found, null without one; for the start-up, which runs without it too.
inline KOBAR_ArxService* foundInfoService()
{
    return infoModuleService().found();
}

HINSTANCE infoModuleInstance();

class InfoDialogResources : public ScopedModuleResources {
public:
    InfoDialogResources() : ScopedModuleResources(infoModuleInstance()) {}
};

// Runs a command handler only when there is a service; without it (the data module did not
// start) the user is told why the command cannot run.
template <void (*Handler)(KOBAR_ArxService&)> void withInfoService()
{
    if (KOBAR_ArxService* service = infoModuleService().forCommand())
        Handler(*service);
}
