#include "ObjectsModuleResources.h"

#include "mfc/Resources.h"
#include "win/ModuleFileName.h"

HINSTANCE objectsModuleInstance()
{
    return moduleHandleContaining(reinterpret_cast<const void*>(&objectsModuleInstance));
}

// The texts are the fall-back wording; the menus show the service's context texts.
void registerObjectsModuleResources()
{
    const HINSTANCE module = objectsModuleInstance();
    registerMenuTemplate(
        module,
        {kPlacedBarMenu,
         {{L"QZTRPosVerlegt",
           0,
           {{L"ohne Biegeradien", kWithoutBendingRadiiItem, {}}, {L"mit Biegeradien", kWithBendingRadiiItem, {}}}}}});
    registerMenuTemplate(module,
                         {kSegmentLabelMenu, {{L"QZTRPosLaenge", 0, {{L"Text auf Ursprung", kTextToOriginItem, {}}}}}});
}

void unregisterObjectsModuleResources()
{
    unregisterResources(objectsModuleInstance());
}
