/*
 * Creates the module's single service holder on first use and finds the module's instance from the
 * address of one of its own functions.
 */
#include "FormworkModuleState.h"

#include "win/ModuleFileName.h"

ModuleService& formworkModuleService()
{
    static ModuleService service(L"KOBAR_FormworkUI");
    return service;
}

HINSTANCE formworkModuleInstance()
{
    return moduleHandleContaining(reinterpret_cast<const void*>(&formworkModuleInstance));
}
