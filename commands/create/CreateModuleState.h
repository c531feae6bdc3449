#pragma once
// What the creation module keeps for its lifetime: the data module's service, found once at
// start-up, and the module's own instance, whose resources its dialogs are built from.
#include "ModuleService.h"

ModuleService& createModuleService();

inline KOBAR_ArxService* foundCreateService()
{
    return createModuleService().found();
}
// The service for a command that is starting; null (and the user told why) without one.
inline KOBAR_ArxService* createService()
{
    return createModuleService().forCommand();
}

HINSTANCE createModuleInstance();

class ModuleResources : public ScopedModuleResources {
public:
    ModuleResources() : ScopedModuleResources(createModuleInstance()) {}
};

// Runs a command handler that needs the service only when there is one.
template <void (*Handler)(KOBAR_ArxService&)> void withService()
{
    if (KOBAR_ArxService* service = createService())
        Handler(*service);
}
