#pragma once
// The host's entry point of a module whose frame answers only loading and unloading: the other
// application messages pass with kRetOK.
#include "rx/Acad.h"

template <class App> AcRx::AppRetCode dispatchAppMessage(App& app, AcRx::AppMsgCode msg, void* appId)
{
    switch (msg) {
    case AcRx::kInitAppMsg:
        return app.On_kInitAppMsg(appId);
    case AcRx::kUnloadAppMsg:
        return app.On_kUnloadAppMsg(appId);
    default:
        return AcRx::kRetOK;
    }
}
