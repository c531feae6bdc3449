#pragma once
// What the creation module keeps for its lifetime: the data module's service, found once at
// start-up, and the module's own instance, whose resources its dialogs are built from.
#include "ModuleResources.h"

#include "win/WinTypes.h"

class KOBAR_ArxService;

// Looks the service up in the service dictionary; only a service of the data module's class counts.
void lookUpCreateService();
void forgetCreateService();

// The service found, null without one; for the start-up, which runs without it too.
KOBAR_ArxService* foundCreateService();
// The service for a command that is starting: without it (the data module did not start) the user
// is told once per command why the command cannot run, and the answer is null.
KOBAR_ArxService* createService();

HINSTANCE createModuleInstance();

// The module's resources are the host's current ones while a dialog of the module runs.
class CreateDialogResources : public ModuleResources {
public:
    CreateDialogResources() : ModuleResources(createModuleInstance()) {}
};

// Runs a command handler that needs the service only when there is one.
template <void (*Handler)(KOBAR_ArxService&)> void withService()
{
    if (KOBAR_ArxService* service = createService())
        Handler(*service);
}
