#include "ObjectsModuleResources.h"

#include "win/ModuleFileName.h"

HINSTANCE objectsModuleInstance()
{
    return moduleHandleContaining(reinterpret_cast<const void*>(&objectsModuleInstance));
}
