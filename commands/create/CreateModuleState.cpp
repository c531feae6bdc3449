#include "CreateModuleState.h"

#include "win/ModuleFileName.h"

ModuleService& createModuleService()
{
    static ModuleService service(L"KOBAR_CreateUI");
    return service;
}

HINSTANCE createModuleInstance()
{
    return moduleHandleContaining(reinterpret_cast<const void*>(&createModuleInstance));
}
