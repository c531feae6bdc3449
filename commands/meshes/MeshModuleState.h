#pragma once
// What the mesh module keeps for its lifetime: the data module's service, found once at start-up,
// and the module's own instance, whose resources its dialogs are built from.
#include "ModuleService.h"

ModuleService& meshModuleService();

// The service found, null without one; for the start-up, which runs without it too.
inline KOBAR_ArxService* foundMeshService()
{
    return meshModuleService().found();
}

HINSTANCE meshModuleInstance();

class MeshDialogResources : public ScopedModuleResources {
public:
    MeshDialogResources() : ScopedModuleResources(meshModuleInstance()) {}
};

// Runs a command handler only when there is a service; without it (the data module did not
// start) the user is told why the command cannot run.
template <void (*Handler)(KOBAR_ArxService&)> void withMeshService()
{
    if (KOBAR_ArxService* service = meshModuleService().forCommand())
        Handler(*service);
}
