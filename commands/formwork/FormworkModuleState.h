#pragma once
// What the formwork module keeps for its lifetime: the data module's service, found once at
// start-up, and the module's own instance, whose resources its dialogs are built from.
#include "ModuleService.h"

ModuleService& formworkModuleService();

HINSTANCE formworkModuleInstance();

class FormworkDialogResources : public ScopedModuleResources {
public:
    FormworkDialogResources() : ScopedModuleResources(formworkModuleInstance()) {}
};

// Runs a command handler only when there is a service; without it (the data module did not
// start) the user is told why the command cannot run.
template <void (*Handler)(KOBAR_ArxService&)> void withFormworkService()
{
    if (KOBAR_ArxService* service = formworkModuleService().forCommand())
        Handler(*service);
}
