#pragma once
// What a command module keeps for its lifetime: the data module's service, found once at start-up,
// and the module's own resources, which its dialogs are built from.
#include "win/WinTypes.h"

class KOBAR_ArxService;

class ModuleService {
public:
    // The module's name, for the note that tells the user which module waits for the data module.
    explicit ModuleService(const wchar_t* moduleName) : moduleName_(moduleName) {}

    // Looks the service up in the service dictionary; only a service of the data module's class counts.
    void lookUp();
    void forget() { service_ = nullptr; }

    // The service found, null without one; for the start-up, which runs without it too.
    KOBAR_ArxService* found() const { return service_; }
    // The service for a command that is starting: without it (the data module did not start) the
    // user is told once per command why the command cannot run, and the answer is null.
    KOBAR_ArxService* forCommand() const;

private:
    const wchar_t* moduleName_;
    KOBAR_ArxService* service_ = nullptr;
};

// The module's resources are the host's current ones while a dialog of the module runs.
class ScopedModuleResources {
public:
    explicit ScopedModuleResources(HINSTANCE module);
    ~ScopedModuleResources();
    ScopedModuleResources(const ScopedModuleResources&) = delete;
    ScopedModuleResources& operator=(const ScopedModuleResources&) = delete;
};
