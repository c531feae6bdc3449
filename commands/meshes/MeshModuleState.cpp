/*
 * Creates the service on first call and finds the module through a function's own address.
 */
#include "MeshModuleState.h"

#include "win/ModuleFileName.h"

ModuleService& meshModuleService()
{
    static ModuleService service(L"KOBAR_MeshesUI");
    return service;
}

HINSTANCE meshModuleInstance()
{
    return moduleHandleContaining(reinterpret_cast<const void*>(&meshModuleInstance));
}
