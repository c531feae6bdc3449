#include "KOBAR_PlaceUIApp.h"

#include "PlaceCommandTable.h"
#include "PlaceDoubleClickEditors.h"
#include "PlaceModuleResources.h"
#include "PlaceModuleState.h"

#include "AppMessageDispatch.h"

#include "rx/AcRxDynamicLinker.h"

namespace {

CKOBAR_PlaceUIApp theApp;

} // namespace

AcRx::AppRetCode CKOBAR_PlaceUIApp::On_kInitAppMsg(void* appId)
{
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    registerPlaceModuleResources();
    addPlaceDoubleClickEditors();
    placeModuleService().lookUp();
    registerPlaceCommands();
    return AcRx::kRetOK;
}

AcRx::AppRetCode CKOBAR_PlaceUIApp::On_kUnloadAppMsg(void*)
{
    removePlaceCommands();
    removePlaceDoubleClickEditors();
    placeModuleService().forget();
    unregisterPlaceModuleResources();
    return AcRx::kRetOK;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
