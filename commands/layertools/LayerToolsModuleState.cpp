/*
 * Holds the module's one ModuleService, made on the first call and shared by all callers.
 */
#include "LayerToolsModuleState.h"

ModuleService& layerToolsModuleService()
{
    static ModuleService service(L"KOBAR_LayerToolsUI");
    return service;
}
