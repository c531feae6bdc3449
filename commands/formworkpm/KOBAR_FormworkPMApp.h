#pragma once
// The property-palette module's frame: the host's entry point and the handlers of its application
// messages. The module has no commands: it adds its properties to the host's palette.
#include "rx/Acad.h"

class CKOBAR_FormworkPMApp {
public:
    // Looks the data module's service up and registers the properties. Without the service it
    // registers none and says why. Always kRetOK: the module stays loaded either way.
    AcRx::AppRetCode On_kInitAppMsg(void* appId);
    // Takes every property back from the host, so that none outlives the module's code.
    AcRx::AppRetCode On_kUnloadAppMsg(void* appId);
};

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
