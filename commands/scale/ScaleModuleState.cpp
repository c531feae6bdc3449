#include "ScaleModuleState.h"

ModuleService& scaleModuleService()
{
    static ModuleService service(L"KOBAR_ScaleUI");
    return service;
}
