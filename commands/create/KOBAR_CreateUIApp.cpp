#include "KOBAR_CreateUIApp.h"

#include "CreateCommandTable.h"
#include "CreateDoubleClickEditors.h"
#include "CreateModuleResources.h"
#include "CreateModuleState.h"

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
    switch (msg) {
    case AcRx::kInitAppMsg:
        return theApp.On_kInitAppMsg(appId);
    case AcRx::kUnloadAppMsg:
        return theApp.On_kUnloadAppMsg(appId);
    default:
        return AcRx::kRetOK;
    }
}
