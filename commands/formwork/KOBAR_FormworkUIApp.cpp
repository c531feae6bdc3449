/*
 * Connects the formwork command module to the host's load and unload messages. acrxEntryPoint
 * hands each message to the dispatcher together with theApp, whose two handlers start or unload
 * the module through the shared module frame. Both pass the same moduleParts(), so every
 * registering function there stands beside the one that takes its work back.
 */
#include "KOBAR_FormworkUIApp.h"

#include "FormworkCommandTable.h"
#include "FormworkDoubleClickEditors.h"
#include "FormworkModuleResources.h"
#include "FormworkModuleState.h"

#include "AppMessageDispatch.h"
#include "CommandModuleFrame.h"

namespace {

CKOBAR_FormworkUIApp theApp;

CommandModuleParts moduleParts()
{
    // A new kind of registration needs both its halves here, or unloading would leave it behind in
    // the host.
    return {.service = formworkModuleService(),
            .registerResources = registerFormworkModuleResources,
            .unregisterResources = unregisterFormworkModuleResources,
            .addDoubleClickEditors = addFormworkDoubleClickEditors,
            .removeDoubleClickEditors = removeFormworkDoubleClickEditors,
            .registerCommands = registerFormworkCommands,
            .removeCommands = removeFormworkCommands};
}

} // namespace

AcRx::AppRetCode CKOBAR_FormworkUIApp::On_kInitAppMsg(void* appId)
{
    return startCommandModule(appId, moduleParts());
}

AcRx::AppRetCode CKOBAR_FormworkUIApp::On_kUnloadAppMsg(void*)
{
    return unloadCommandModule(moduleParts());
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
