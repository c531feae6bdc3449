/*
 * Ties the module to the host's life cycle: acrxEntryPoint hands each message to the dispatcher
 * with the single application object. At start the data service is looked up before any property
 * is made, since properties read their texts from it.
 */
#include "KOBAR_FormworkPMApp.h"

#include "FormworkPMModule.h"
#include "PropertyMap.h"

#include "AppMessageDispatch.h"
#include "ModuleService.h"

#include "ed/acutPrint.h"
#include "rx/AcRxDynamicLinker.h"

namespace {

CKOBAR_FormworkPMApp theApp;

} // namespace

AcRx::AppRetCode CKOBAR_FormworkPMApp::On_kInitAppMsg(void* appId)
{
    // Unlocking lets the host unload the module later.
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    ModuleService& service = CKOBAR_FormworkPMModule::service();
    service.lookUp();
    // Fixed English: without the data module there are no translated texts.
    if (service.found() == nullptr)
        acutPrintf(L"\nKobar's data module KOBAR_DataDB is not running: the property palette shows no Kobar "
                   L"property. Load KOBAR_DataDB before KOBAR_FormworkPM.\n");
    else
        registerDynamicProperties();
    return AcRx::kRetOK;
}

AcRx::AppRetCode CKOBAR_FormworkPMApp::On_kUnloadAppMsg(void*)
{
    // Start order reversed: the properties are released while the service is still held.
    unregisterDynamicProperties();
    CKOBAR_FormworkPMModule::service().forget();
    return AcRx::kRetOK;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
