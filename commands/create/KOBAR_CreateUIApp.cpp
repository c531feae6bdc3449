#include "KOBAR_CreateUIApp.h"

#include "CreateCommandTable.h"
#include "CreateDoubleClickEditors.h"
#include "CreateModuleResources.h"
#include "CreateModuleState.h"

#include "AppMessageDispatch.h"

#include "rx/AcRxDynamicLinker.h"

namespace {

CKOBAR_CreateUIApp theApp;

} // namespace

AcRx::AppRetCode CKOBAR_CreateUIApp::On_kInitAppMsg(void* appId)
{
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    registerCreateModuleResources();
    addCreateDoubleClickEditors();
    createModuleService().lookUp();
    registerCreateCommands();
    return AcRx::kRetOK;
}

AcRx::AppRetCode CKOBAR_CreateUIApp::On_kUnloadAppMsg(void*)
{
    removeCreateCommands();
    removeCreateDoubleClickEditors();
    createModuleService().forget();
    unregisterCreateModuleResources();
    return AcRx::kRetOK;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
