/*
 * Connects the host's load and unload messages to the shared command module frame. The entry point
 * passes each message to the single application object, whose two handlers hand over the same set
 * of parts, so that start and unload work from one list.
 */
#include "KOBAR_InitUIApp.h"

#include "InitCommandTable.h"
#include "InitModuleResources.h"
#include "InitModuleState.h"

#include "AppMessageDispatch.h"
#include "CommandModuleFrame.h"

namespace {

CKOBAR_InitUIApp theApp;

CommandModuleParts moduleParts()
{
    return {.service = initModuleService(),
            .registerResources = registerInitModuleResources,
            .unregisterResources = unregisterInitModuleResources,
            .registerCommands = registerInitCommands,
            .removeCommands = removeInitCommands};
}

} // namespace

AcRx::AppRetCode CKOBAR_InitUIApp::On_kInitAppMsg(void* appId)
{
    return startCommandModule(appId, moduleParts());
}

AcRx::AppRetCode CKOBAR_InitUIApp::On_kUnloadAppMsg(void*)
{
    return unloadCommandModule(moduleParts());
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
