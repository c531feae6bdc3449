#pragma once
// The information module's frame: the host's entry point and the handlers of its application
// messages.
#include "rx/Acad.h"

class CKOBAR_InfoUIApp {
public:
    // Registers the dialogs, looks the data module's service up and registers the commands.
    // Without the service the commands are still registered and tell the user why they cannot
    // run. Always kRetOK.
    AcRx::AppRetCode On_kInitAppMsg(void* appId);
    // Takes the commands and the resources back: nothing of the module stays behind.
    AcRx::AppRetCode On_kUnloadAppMsg(void* appId);
};

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
