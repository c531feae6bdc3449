/*
 * Builds the module's one service on first use and finds its instance from a function's address.
 */
#include "PlaceModuleState.h"

#include "win/ModuleFileName.h"

ModuleService& placeModuleService()
{
    static ModuleService service(L"KOBAR_PlaceUI");
    return service;
}

HINSTANCE placeModuleInstance()
{
    return moduleHandleContaining(reinterpret_cast<const void*>(&placeModuleInstance));
}
