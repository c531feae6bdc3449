#pragma once
// What the label module keeps for its lifetime: the data module's service, found once at
// start-up, and the module's own instance, whose resources its dialogs are built from.
#include "ModuleService.h"

ModuleService& descrModuleService();

// The service found, null without one; for the start-up, which runs without it too.
inline KOBAR_ArxService* foundDescrService()
{
    return descrModuleService().found();
}

HINSTANCE descrModuleInstance();

class DescrDialogResources : public ScopedModuleResources {
public:
    DescrDialogResources() : ScopedModuleResources(descrModuleInstance()) {}
};

// Runs a command handler only when there is a service; without it (the data module did not
// start) the user is told why the command cannot run.
template <void (*Handler)(KOBAR_ArxService&)> void withDescrService()
{
    if (KOBAR_ArxService* service = descrModuleService().forCommand())
        Handler(*service);
}
