/*
 * Creates the module's service holder on first use and finds the module's own instance.
 */
#include "InfoModuleState.h"

#include "win/ModuleFileName.h"

ModuleService& infoModuleService()
{
    static ModuleService service(L"KOBAR_InfoUI");
    return service;
}

HINSTANCE infoModuleInstance()
{
    return moduleHandleContaining(reinterpret_cast<const void*>(&infoModuleInstance));
}
