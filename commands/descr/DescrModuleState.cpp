#include "DescrModuleState.h"

#include "KOBAR_ArxService.h"

#include "MissingService.h"

#include "win/ModuleFileName.h"

namespace {

KOBAR_ArxService* service = nullptr;

} // namespace

void lookUpDescrService()
{
    service = findService<KOBAR_ArxService>(kKobarServiceName);
}

void forgetDescrService()
{
    service = nullptr;
}

KOBAR_ArxService* foundDescrService()
{
    return service;
}

void runWithService(void (*handler)(KOBAR_ArxService&))
{
    if (service == nullptr) {
        reportMissingDataModule(L"KOBAR_DescrUI");
        return;
    }
    handler(*service);
}

HINSTANCE descrModuleInstance()
{
    return moduleHandleContaining(reinterpret_cast<const void*>(&descrModuleInstance));
}
