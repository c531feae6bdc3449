#include "KOBAR_CreateUIApp.h"

#include "CreateCommandTable.h"
#include "CreateDoubleClickEditors.h"
#include "CreateModuleResources.h"
#include "CreateModuleState.h"

#include "AppMessageDispatch.h"
#include "CommandModuleFrame.h"

namespace {

CKOBAR_CreateUIApp theApp;

CommandModuleParts moduleParts()
{
    return {.service = createModuleService(),
            .registerResources = registerCreateModuleResources,
            .unregisterResources = unregisterCreateModuleResources,
            .addDoubleClickEditors = addCreateDoubleClickEditors,
            .removeDoubleClickEditors = removeCreateDoubleClickEditors,
            .registerCommands = registerCreateCommands,
            .removeCommands = removeCreateCommands};
}

} // namespace

AcRx::AppRetCode CKOBAR_CreateUIApp::On_kInitAppMsg(void* appId)
{
    return startCommandModule(appId, moduleParts());
}

AcRx::AppRetCode CKOBAR_CreateUIApp::On_kUnloadAppMsg(void*)
{
    return unloadCommandModule(moduleParts());
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
