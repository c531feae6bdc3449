#pragma once
#include "rx/AcRxObject.h"

// Base of the objects a module publishes in the service dictionary for other modules to find.
class AcRxService : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxService);
};
