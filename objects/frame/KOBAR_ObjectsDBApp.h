#pragma once
// The object module's frame: the host's entry point and the handlers of its application messages.
#include "rx/Acad.h"

class CKOBAR_ObjectsDBApp {
public:
    // Registers the module's classes in their fixed order and looks the data module's service up;
    // without the service the module stays loaded and its objects go on without it. Always kRetOK.
    AcRx::AppRetCode On_kInitAppMsg(void* appId);
    // Gives the drawing loaded now (the working database) its database reactor and its document
    // its input reactor, finishes what the drawing's readers left for after the reading and
    // repairs the drawing when the service found faulty objects.
    AcRx::AppRetCode On_kLoadDwgMsg(void* appId);
    // Takes down everything the start installed, the classes last. Always kRetOK.
    AcRx::AppRetCode On_kUnloadAppMsg(void* appId);
};

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
