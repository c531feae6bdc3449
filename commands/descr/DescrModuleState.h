#pragma once
// What the label module keeps for its lifetime: the data module's service, found once at
// start-up, and the module's own instance, whose resources its dialogs are built from.
#include "ModuleResources.h"

#include "win/WinTypes.h"

class KOBAR_ArxService;

void lookUpDescrService();
void forgetDescrService();

// The service found, null without one; for the start-up, which runs without it too.
KOBAR_ArxService* foundDescrService();

HINSTANCE descrModuleInstance();

class DescrDialogResources : public ModuleResources {
public:
    DescrDialogResources() : ModuleResources(descrModuleInstance()) {}
};

// Runs a command handler only when there is a service; without it (the data module did not
// start) the user is told why the command cannot run.
void runWithService(void (*handler)(KOBAR_ArxService&));
template <void (*Handler)(KOBAR_ArxService&)> void withDescrService()
{
    runWithService(Handler);
}
