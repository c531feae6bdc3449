#pragma once
// What the property-palette module keeps for its lifetime: the lock count of its COM objects and
// the data module's service, which the properties read their texts and lists from.
#include "com/ComModule.h"

class KOBAR_ArxService;
class ModuleService;

class CKOBAR_FormworkPMModule {
public:
    static ComModule& com();
    static ModuleService& service();
};

// The service found at the module's start; null without one.
KOBAR_ArxService* formworkPMService();
