/*
 * Holds the module's COM lock count and service as function-local statics, each built on its first
 * use.
 */
#include "FormworkPMModule.h"

#include "ModuleService.h"

ComModule& CKOBAR_FormworkPMModule::com()
{
    static ComModule module;
    return module;
}

ModuleService& CKOBAR_FormworkPMModule::service()
{
    static ModuleService service(L"KOBAR_FormworkPM");
    return service;
}

KOBAR_ArxService* formworkPMService()
{
    return CKOBAR_FormworkPMModule::service().found();
}
