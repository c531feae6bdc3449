#include "SettingsReadsNoted.h"

#include "ObjectsService.h"

#include "KOBAR_ArxService.h"

SettingsReadsNoted::SettingsReadsNoted(SettingsReads& reads)
    : service_(objectsService()), before_(service_ != nullptr ? service_->settingsReads() : nullptr)
{
    if (service_ != nullptr)
        service_->noteSettingsReads(&reads);
}

SettingsReadsNoted::~SettingsReadsNoted()
{
    if (service_ != nullptr)
        service_->noteSettingsReads(before_);
}

bool settingsUnchanged(const SettingsReads& reads)
{
    KOBAR_ArxService* service = objectsService();
    return service == nullptr || service->settingsUnchanged(reads);
}

std::uint64_t settingsSetCount()
{
    KOBAR_ArxService* service = objectsService();
    return service != nullptr ? service->settingsChangeCount() : 0;
}
