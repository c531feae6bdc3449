#pragma once
// The start and the unload of a command module: its resources, its double-click editors, the data
// module's service and its commands are set up in this order and taken back in reverse.
#include "rx/Acad.h"

class ModuleService;

// A module without resources or double-click editors leaves those parts null.
struct CommandModuleParts {
    ModuleService& service;
    void (*registerResources)() = nullptr;
    void (*unregisterResources)() = nullptr;
    void (*addDoubleClickEditors)() = nullptr;
    void (*removeDoubleClickEditors)() = nullptr;
    void (*registerCommands)();
    void (*removeCommands)();
};

// Without the service the commands are still registered and tell the user why they cannot run.
// Always kRetOK.
AcRx::AppRetCode startCommandModule(void* appId, const CommandModuleParts& parts);
// Nothing of the module stays behind. Always kRetOK.
AcRx::AppRetCode unloadCommandModule(const CommandModuleParts& parts);
