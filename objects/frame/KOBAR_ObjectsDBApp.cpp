#include "KOBAR_ObjectsDBApp.h"

#include "AnnotationMatchProperties.h"
#include "DrawingLoadPass.h"
#include "DrawingRepair.h"
#include "HostInstallations.h"
#include "KOBAR_DatabaseReact1.h"
#include "KOBAR_DocumentReact2.h"
#include "KOBAR_EditorReact4.h"
#include "KOBAR_InputReact1.h"
#include "ObjectsModuleClassTable.h"
#include "ObjectsModuleMenus.h"
#include "ObjectsModuleResources.h"
#include "ObjectsService.h"
#include "OtherDrawingClones.h"
#include "ScheduleChanges.h"
#include "TransientReactors.h"

#include "KOBAR_ArxService.h"

#include "ap/AcApDocManager.h"
#include "db/AcDbHostApplicationServices.h"
#include "rx/AcRxDictionary.h"
#include "rx/AcRxDynamicLinker.h"

#include <memory>
#include <vector>

namespace {

CKOBAR_ObjectsDBApp theApp;

std::unique_ptr<KOBAR_EditorReact4> editorReactor;
std::unique_ptr<KOBAR_DocumentReact2> documentReactor;
// One of each per drawing loaded while the module runs; a reactor whose drawing is gone stays
// detached.
std::vector<std::unique_ptr<KOBAR_DatabaseReact1>> databaseReactors;
std::vector<std::unique_ptr<KOBAR_InputReact1>> inputReactors;
std::unique_ptr<OtherDrawingClones> cloneReactor;

// The data module publishes its service before this module starts; only a service of its class
// counts.
KOBAR_ArxService* lookUpService()
{
    AcRxDictionary* services = AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_SERVICE_DICTIONARY));
    if (services == nullptr)
        return nullptr;
    return KOBAR_ArxService::cast(services->at(kKobarServiceName));
}

} // namespace

AcRx::AppRetCode CKOBAR_ObjectsDBApp::On_kInitAppMsg(void* appId)
{
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    registerObjectsModuleClasses();
    setObjectsService(lookUpService());
    registerObjectsModuleResources();
    installObjectsModuleMenus(appId);
    installAnnotationMatchProperties();
    createTransientReactors();
    editorReactor = std::make_unique<KOBAR_EditorReact4>(true);
    documentReactor = std::make_unique<KOBAR_DocumentReact2>(true);
    cloneReactor = std::make_unique<OtherDrawingClones>();
    return AcRx::kRetOK;
}

AcRx::AppRetCode CKOBAR_ObjectsDBApp::On_kLoadDwgMsg(void*)
{
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr)
        return AcRx::kRetOK;
    databaseReactors.push_back(std::make_unique<KOBAR_DatabaseReact1>(database));
    inputReactors.push_back(std::make_unique<KOBAR_InputReact1>(acDocManager->curDocument()));
    runDrawingLoadWork(database);
    if (KOBAR_ArxService* service = objectsService())
        repairLoadedDrawing(*service, database);
    ScheduleChanges::settleAsRead(database);
    return AcRx::kRetOK;
}

AcRx::AppRetCode CKOBAR_ObjectsDBApp::On_kUnloadAppMsg(void*)
{
    editorReactor.reset();
    documentReactor.reset();
    cloneReactor.reset();
    databaseReactors.clear();
    inputReactors.clear();
    deleteTransientReactors();
    removeHostInstallations();
    unregisterObjectsModuleResources();
    setObjectsService(nullptr);
    deleteObjectsModuleClasses();
    return AcRx::kRetOK;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    switch (msg) {
    case AcRx::kInitAppMsg:
        return theApp.On_kInitAppMsg(appId);
    case AcRx::kLoadDwgMsg:
        return theApp.On_kLoadDwgMsg(appId);
    case AcRx::kUnloadAppMsg:
        return theApp.On_kUnloadAppMsg(appId);
    default:
        return AcRx::kRetOK;
    }
}
