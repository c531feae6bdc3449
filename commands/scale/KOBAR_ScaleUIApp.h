#pragma once
// The scale module's frame: the host's entry point and the handlers of its application messages.
#include "rx/Acad.h"

class CKOBAR_ScaleUIApp {
public:
    // Registers the reactors' classes, looks the data module's service up, registers the commands
    // and attaches the reactors. Without the service the commands are still registered and tell
    // the user why they cannot run, and no pane is built. Always kRetOK.
    AcRx::AppRetCode On_kInitAppMsg(void* appId);
    // The panes are built at the first drawing, once per host process, and show each drawing loaded.
    AcRx::AppRetCode On_kLoadDwgMsg(void* appId);
    // Takes the panes, the commands, the reactors and their classes back: no click, command or
    // document switch later calls into the module.
    AcRx::AppRetCode On_kUnloadAppMsg(void* appId);
};

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
