#pragma once
// What the placing module keeps for its lifetime: the data module's service, found once at
// start-up, and the module's own instance, whose resources its dialogs are built from.
#include "ModuleService.h"

ModuleService& placeModuleService();

// The service for a command that is starting; null (and the user told why) without one.
inline KOBAR_ArxService* placeService()
{
    return placeModuleService().forCommand();
}

HINSTANCE placeModuleInstance();

class PlaceModuleResources : public ScopedModuleResources {
public:
    PlaceModuleResources() : ScopedModuleResources(placeModuleInstance()) {}
};

// Runs a command handler that needs the service only when there is one.
template <void (*Handler)(KOBAR_ArxService&)> void withPlaceService()
{
    if (KOBAR_ArxService* service = placeService())
        Handler(*service);
}
