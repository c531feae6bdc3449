/*
 * Connects the list module to the host's load and unload messages. acrxEntryPoint passes each
 * message to theApp, whose init and unload handlers give the same moduleParts() table to the
 * shared start and unload code.
 */
#include "KOBAR_ListsUIApp.h"

#include "ListCommandTable.h"
#include "ListModuleResources.h"
#include "ListModuleState.h"

#include "AppMessageDispatch.h"
#include "CommandModuleFrame.h"

namespace {

CKOBAR_ListsUIApp theApp;

// Fills both double-click slots of the table, as this module has no such editors to add or remove.
void noDoubleClickEditors() {}

CommandModuleParts moduleParts()
{
    return {.service = listModuleService(),
            .registerResources = registerListModuleResources,
            .unregisterResources = unregisterListModuleResources,
            .addDoubleClickEditors = noDoubleClickEditors,
            .removeDoubleClickEditors = noDoubleClickEditors,
            .registerCommands = registerListCommands,
            .removeCommands = removeListCommands};
}

} // namespace

AcRx::AppRetCode CKOBAR_ListsUIApp::On_kInitAppMsg(void* appId)
{
    return startCommandModule(appId, moduleParts());
}

AcRx::AppRetCode CKOBAR_ListsUIApp::On_kUnloadAppMsg(void*)
{
    return unloadCommandModule(moduleParts());
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
