#include "CreateModuleState.h"

#include "KOBAR_ArxService.h"

#include "MissingService.h"

#include "win/ModuleFileName.h"

namespace {

KOBAR_ArxService* service = nullptr;

} // namespace

void lookUpCreateService()
{
    service = findService<KOBAR_ArxService>(kKobarServiceName);
}

void forgetCreateService()
{
    service = nullptr;
}

KOBAR_ArxService* foundCreateService()
{
    return service;
}

KOBAR_ArxService* createService()
{
    if (service == nullptr)
        reportMissingDataModule(L"KOBAR_CreateUI");
    return service;
}

HINSTANCE createModuleInstance()
{
    return moduleHandleContaining(reinterpret_cast<const void*>(&createModuleInstance));
}
