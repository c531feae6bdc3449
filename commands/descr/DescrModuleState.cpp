/*
 * Creates the one ModuleService on first use and finds the module's handle from the address of a
 * function inside it.
 */
#include "DescrModuleState.h"

#include "win/ModuleFileName.h"

ModuleService& descrModuleService()
{
    static ModuleService service(L"KOBAR_DescrUI");
    return service;
}

HINSTANCE descrModuleInstance()
{
    return moduleHandleContaining(reinterpret_cast<const void*>(&descrModuleInstance));
}
