/*
 * Connects the host's entry point to the shared start and unload of command modules:
 * acrxEntryPoint dispatches a message to theApp, whose handlers pass moduleParts on.
 */
#include "KOBAR_InfoUIApp.h"

#include "InfoCommandTable.h"
#include "InfoModuleResources.h"
#include "InfoModuleState.h"

#include "AppMessageDispatch.h"
#include "CommandModuleFrame.h"

namespace {

CKOBAR_InfoUIApp theApp;

// Start and unload both take their parts from here, so the functions that register and those that
// remove stay paired.
CommandModuleParts moduleParts()
{
    return {.service = infoModuleService(),
            .registerResources = registerInfoModuleResources,
            .unregisterResources = unregisterInfoModuleResources,
            .registerCommands = registerInfoCommands,
            .removeCommands = removeInfoCommands};
}

} // namespace

AcRx::AppRetCode CKOBAR_InfoUIApp::On_kInitAppMsg(void* appId)
{
    return startCommandModule(appId, moduleParts());
}

AcRx::AppRetCode CKOBAR_InfoUIApp::On_kUnloadAppMsg(void*)
{
    return unloadCommandModule(moduleParts());
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
