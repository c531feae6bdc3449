/*
 * Starts and stops the data module on the host's load and unload messages, which acrxEntryPoint
 * passes to theApp. Loading registers the classes, publishes the service, initialises it and then
 * creates the two reactors; unloading takes these steps back. The pointers below own the service
 * and the reactors, and the reactors reach the service through kobarDataService().
 */
#include "KOBAR_DataDBApp.h"

#include "DataModuleService.h"
#include "KOBAR_ArxService.h"
#include "KOBAR_DocumentReact3.h"
#include "KOBAR_EditorReact1.h"
#include "QZTRKobarDrawing.h"
#include "QZTRKobarDwgData.h"
#include "QZTRKobarMatte.h"
#include "QZTRVisible.h"

#include "AppMessageDispatch.h"

#include "ap/AcApDocManager.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxDictionary.h"
#include "rx/AcRxDynamicLinker.h"

#include <memory>

namespace {

CKOBAR_DataDBApp theApp;

std::unique_ptr<KOBAR_ArxService> service;
std::unique_ptr<KOBAR_EditorReact1> editorReactor;
std::unique_ptr<KOBAR_DocumentReact3> documentReactor;

void registerClasses()
{
    KOBAR_ArxService::rxInit();
    QZTRVisible::rxInit();
    QZTRKobarMatte::rxInit();
    QZTRKobarDrawing::rxInit();
    QZTRKobarDwgData::rxInit();
    KOBAR_EditorReact1::rxInit();
    KOBAR_DocumentReact3::rxInit();
    acrxBuildClassHierarchy();
}

void deleteClasses()
{
    // A module loaded again registers its classes anew.
    for (AcRxClass** registered :
         {&QZTRVisible::gpDesc, &QZTRKobarMatte::gpDesc, &QZTRKobarDrawing::gpDesc, &QZTRKobarDwgData::gpDesc,
          &KOBAR_DocumentReact3::gpDesc, &KOBAR_EditorReact1::gpDesc, &KOBAR_ArxService::gpDesc}) {
        if (*registered != nullptr)
            deleteAcRxClass(*registered);
        *registered = nullptr;
    }
}

} // namespace

AcRx::AppRetCode CKOBAR_DataDBApp::On_kInitAppMsg(void* appId)
{
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    registerClasses();

    service = std::make_unique<KOBAR_ArxService>();
    // The service is published before initService, so code that runs during the start can already
    // reach it through kobarDataService().
    setKobarDataService(service.get());
    if (!service->initService())
        return AcRx::kRetOK;
    acrxDynamicLinker->registerService(kKobarServiceName, service.get());
    editorReactor = std::make_unique<KOBAR_EditorReact1>(true);
    documentReactor = std::make_unique<KOBAR_DocumentReact3>(true);
    // The drawing open now is prepared as one activated later.
    if (AcApDocManager* documents = acDocManager)
        documentReactor->documentActivated(documents->curDocument());
    return AcRx::kRetOK;
}

AcRx::AppRetCode CKOBAR_DataDBApp::On_kUnloadAppMsg(void*)
{
    // The entry is removed only if it is this module's own service; after a failed start nothing
    // was registered here.
    if (acrxServiceDictionary->at(kKobarServiceName) == service.get())
        acrxServiceDictionary->remove(kKobarServiceName);
    // The order matters: the reactors detach from the host while the service still exists, the
    // published pointer is cleared before its object goes, and the classes are deleted last, once
    // no object here uses them.
    editorReactor.reset();
    documentReactor.reset();
    setKobarDataService(nullptr);
    service.reset();
    deleteClasses();
    return AcRx::kRetOK;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
