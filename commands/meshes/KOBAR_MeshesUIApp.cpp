/*
 * Connects the mesh module to AutoCAD's load and unload messages. acrxEntryPoint passes messages
 * to theApp, whose two handlers give the shared module frame the same set of mesh functions.
 */
#include "KOBAR_MeshesUIApp.h"

#include "MeshCommandTable.h"
#include "MeshDoubleClickEditors.h"
#include "MeshModuleResources.h"
#include "MeshModuleState.h"

#include "AppMessageDispatch.h"
#include "CommandModuleFrame.h"

namespace {

CKOBAR_MeshesUIApp theApp;

// Built afresh for each message, so the service is whatever meshModuleService() returns at that
// moment.
CommandModuleParts moduleParts()
{
    return {.service = meshModuleService(),
            .registerResources = registerMeshModuleResources,
            .unregisterResources = unregisterMeshModuleResources,
            .addDoubleClickEditors = addMeshDoubleClickEditors,
            .removeDoubleClickEditors = removeMeshDoubleClickEditors,
            .registerCommands = registerMeshCommands,
            .removeCommands = removeMeshCommands};
}

} // namespace

AcRx::AppRetCode CKOBAR_MeshesUIApp::On_kInitAppMsg(void* appId)
{
    return startCommandModule(appId, moduleParts());
}

AcRx::AppRetCode CKOBAR_MeshesUIApp::On_kUnloadAppMsg(void*)
{
    return unloadCommandModule(moduleParts());
}

// AutoCAD finds this function by its exported name, so it needs C linkage.
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
