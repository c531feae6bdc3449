#pragma once
// The data module's frame: the host's entry point and the handlers of its application messages.
#include "rx/Acad.h"

class CKOBAR_DataDBApp {
public:
    // Registers the module's classes and starts the service; a service that cannot start leaves
    // the module loaded without service and reactors. Always kRetOK.
    AcRx::AppRetCode On_kInitAppMsg(void* appId);
    AcRx::AppRetCode On_kUnloadAppMsg(void* appId);
};

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
