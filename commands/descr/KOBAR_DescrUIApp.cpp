#include "KOBAR_DescrUIApp.h"

#include "DescrCommandTable.h"
#include "DescrModuleResources.h"
#include "DescrModuleState.h"
#include "KOBAR_DblClickBezVerlegt.h"

#include "AppMessageDispatch.h"

#include "rx/AcRxDynamicLinker.h"

namespace {

CKOBAR_DescrUIApp theApp;

} // namespace

AcRx::AppRetCode CKOBAR_DescrUIApp::On_kInitAppMsg(void* appId)
{
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    registerDescrModuleResources();
    addDescrDoubleClickEditor();
    descrModuleService().lookUp();
    registerDescrCommands();
    return AcRx::kRetOK;
}

AcRx::AppRetCode CKOBAR_DescrUIApp::On_kUnloadAppMsg(void*)
{
    removeDescrCommands();
    removeDescrDoubleClickEditor();
    descrModuleService().forget();
    unregisterDescrModuleResources();
    return AcRx::kRetOK;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
