#pragma once
// The data module's service as the command modules find it at start-up, and what they tell the
// user when it is not there.
#include "rx/AcRxDictionary.h"

// The service registered under the name in the service dictionary when it is of the class asked
// for; null otherwise. The service class is the data module's, which this library does not link.
template <typename Service> Service* findService(const wchar_t* name)
{
    AcRxDictionary* services = AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_SERVICE_DICTIONARY));
    return services != nullptr ? Service::cast(services->at(name)) : nullptr;
}

// Fixed English (without the data module there are no translated texts): the command cannot run
// because the data module did not start before the named module.
void reportMissingDataModule(const wchar_t* moduleName);
