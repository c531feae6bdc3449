#pragma once
// The loader's frame: the host's entry point and the handler of its init message. The loader
// registers nothing and keeps nothing: what it loads stays loaded when it is unloaded.
#include "rx/Acad.h"

class CKOBARLoaderAIApp {
public:
    // Loads the application (loadApplication). Always kRetOK, also when loading stopped early:
    // the loader itself is loaded and has said why.
    AcRx::AppRetCode On_kInitAppMsg(void* appId);
    AcRx::AppRetCode On_kUnloadAppMsg(void* appId);
};

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
