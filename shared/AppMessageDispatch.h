#pragma once
// The host's entry point of a module frame: loading and unloading, and the load of each drawing
// where the frame answers it; the other application messages pass with kRetOK.
#include "rx/Acad.h"

template <class App> AcRx::AppRetCode dispatchAppMessage(App& app, AcRx::AppMsgCode msg, void* appId)
{
    switch (msg) {
    case AcRx::kInitAppMsg:
        return app.On_kInitAppMsg(appId);
    case AcRx::kUnloadAppMsg:
        return app.On_kUnloadAppMsg(appId);
    case AcRx::kLoadDwgMsg:
        if constexpr (requires { app.On_kLoadDwgMsg(appId); })
            return app.On_kLoadDwgMsg(appId);
        return AcRx::kRetOK;
    default:
        return AcRx::kRetOK;
    }
}
