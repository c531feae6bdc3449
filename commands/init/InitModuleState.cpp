/*
 * Builds the one service object on first call and finds the module's own handle.
 */
#include "InitModuleState.h"

#include "win/ModuleFileName.h"

ModuleService& initModuleService()
{
    static ModuleService service(L"KOBAR_InitUI");
    return service;
}

HINSTANCE initModuleInstance()
{
    return moduleHandleContaining(reinterpret_cast<const void*>(&initModuleInstance));
}
