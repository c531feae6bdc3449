/*
 * Finds the data module's service in the system registry and switches a module's resources in and
 * out. lookUp fills service_, which forCommand only reads, so it has to run before the first
 * command.
 */
#include "ModuleService.h"

#include "KOBAR_ArxService.h"

#include "ap/AcApDocManager.h"
#include "ed/acutPrint.h"
#include "rx/AcRxDictionary.h"

void ModuleService::lookUp()
{
    AcRxDictionary* services = AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_SERVICE_DICTIONARY));
    service_ = services != nullptr ? KOBAR_ArxService::cast(services->at(kKobarServiceName)) : nullptr;
}

KOBAR_ArxService* ModuleService::forCommand() const
{
    // Fixed English: without the data module there are no translated texts.
    if (service_ == nullptr)
        acutPrintf(L"\nKobar's data module KOBAR_DataDB is not running: this command needs its settings and texts. "
                   L"Load KOBAR_DataDB before %ls.\n",
                   moduleName_);
    return service_;
}

ScopedModuleResources::ScopedModuleResources(HINSTANCE module)
{
    acDocManager->pushResourceHandle(module);
}

ScopedModuleResources::~ScopedModuleResources()
{
    // Pops whatever handle is on top, so scopes must end in the reverse order of their start.
    acDocManager->popResourceHandle();
}
