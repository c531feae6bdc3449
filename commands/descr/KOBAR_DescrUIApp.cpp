/*
 * Connects the module to the ObjectARX loader: acrxEntryPoint hands each message to the one
 * application object, and its load and unload handlers give the same table of functions to the
 * shared start and unload routines.
 */
#include "KOBAR_DescrUIApp.h"

#include "DescrCommandTable.h"
#include "DescrModuleResources.h"
#include "DescrModuleState.h"
#include "KOBAR_DblClickBezVerlegt.h"

#include "AppMessageDispatch.h"
#include "CommandModuleFrame.h"

namespace {

CKOBAR_DescrUIApp theApp;

// Loading and unloading both build their table here, so an entry that registers something needs
// its removing partner beside it.
CommandModuleParts moduleParts()
{
    return {.service = descrModuleService(),
            .registerResources = registerDescrModuleResources,
            .unregisterResources = unregisterDescrModuleResources,
            .addDoubleClickEditors = addDescrDoubleClickEditor,
            .removeDoubleClickEditors = removeDescrDoubleClickEditor,
            .registerCommands = registerDescrCommands,
            .removeCommands = removeDescrCommands};
}

} // namespace

AcRx::AppRetCode CKOBAR_DescrUIApp::On_kInitAppMsg(void* appId)
{
    return startCommandModule(appId, moduleParts());
}

AcRx::AppRetCode CKOBAR_DescrUIApp::On_kUnloadAppMsg(void*)
{
    return unloadCommandModule(moduleParts());
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
