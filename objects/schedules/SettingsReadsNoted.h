#pragma once
// What a computation of the system reads of the drawing's settings, through the data module's
// service, noted while it runs, so that a later change of those settings tells.
#include "SettingsReads.h"

#include <cstdint>

class KOBAR_ArxService;

// Notes the settings read while it lives.
class SettingsReadsNoted {
public:
    explicit SettingsReadsNoted(SettingsReads& reads);
    ~SettingsReadsNoted();
    SettingsReadsNoted(const SettingsReadsNoted&) = delete;
    SettingsReadsNoted& operator=(const SettingsReadsNoted&) = delete;

private:
    KOBAR_ArxService* service_;
    SettingsReads* before_;
};

// Whether every setting noted has the value it had then; true without the data module.
bool settingsUnchanged(const SettingsReads& reads);
// How many settings were set so far (KOBAR_ArxService::settingsChangeCount); 0 without the data
// module.
std::uint64_t settingsSetCount();
