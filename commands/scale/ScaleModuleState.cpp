#include "ScaleModuleState.h"

#include "win/ModuleFileName.h"

ModuleService& scaleModuleService()
{
    static ModuleService service(L"KOBAR_ScaleUI");
    return service;
}

HINSTANCE scaleModuleInstance()
{
    return moduleHandleContaining(reinterpret_cast<const void*>(&scaleModuleInstance));
}
