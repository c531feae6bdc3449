#pragma once
// The start and the unload of a command module: its resources, its double-click editors, the data
// module's service and its commands are set up in this order and taken back in reverse.
#include "rx/Acad.h"

class ModuleService;

struct CommandModuleParts {
    ModuleService& service;
    void (*registerResources)();
    void (*unregisterResources)();
    void (*addDoubleClickEditors)();
    void (*removeDoubleClickEditors)();
    void (*registerCommands)();
    void (*removeCommands)();
};

// Without the service the commands are still registered and tell the user why they cannot run.
// Always kRetOK.
AcRx::AppRetCode startCommandModule(void* appId, const CommandModuleParts& parts);
// Nothing of the module stays behind. Always kRetOK.
AcRx::AppRetCode unloadCommandModule(const CommandModuleParts& parts);
