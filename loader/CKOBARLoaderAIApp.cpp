/*
 * Passes the host's messages from acrxEntryPoint through dispatchAppMessage to the single theApp
 * object, whose init handler loads the application.
 */
#include "CKOBARLoaderAIApp.h"

#include "LoadApplication.h"

#include "AppMessageDispatch.h"

#include "rx/AcRxDynamicLinker.h"

namespace {

CKOBARLoaderAIApp theApp;

} // namespace

AcRx::AppRetCode CKOBARLoaderAIApp::On_kInitAppMsg(void* appId)
{
    // Unlocking lets the host unload the loader later.
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    loadApplication();
    return AcRx::kRetOK;
}

AcRx::AppRetCode CKOBARLoaderAIApp::On_kUnloadAppMsg(void*)
{
    return AcRx::kRetOK;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
