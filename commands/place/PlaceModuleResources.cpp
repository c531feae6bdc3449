#include "PlaceModuleResources.h"

#include "PlaceModuleState.h"

#include "mfc/Resources.h"

void registerPlaceModuleResources()
{
    const HINSTANCE module = placeModuleInstance();
    registerBitmapResource(module, kPlaceLogoBitmap);
}

void unregisterPlaceModuleResources()
{
    unregisterResources(placeModuleInstance());
}
