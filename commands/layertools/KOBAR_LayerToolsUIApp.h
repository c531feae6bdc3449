#pragma once
// The layer tools' frame: the host's entry point and the handlers of its application messages.
#include "rx/Acad.h"

class CKOBAR_LayertoolsUIApp {
public:
    // Registers the editor reactor's class, looks the data module's service up, registers the
    // commands and attaches the editor reactor. Without the service the commands are still
    // registered and tell the user why they cannot run. Always kRetOK.
    AcRx::AppRetCode On_kInitAppMsg(void* appId);
    // Takes the commands, the reactor and its class back: no command ending later calls into the
    // module.
    AcRx::AppRetCode On_kUnloadAppMsg(void* appId);
};

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
