/*
 * Connects the place commands to the ObjectARX load and unload messages. acrxEntryPoint passes
 * each message to theApp, whose two handlers give moduleParts to the shared start and unload
 * routines.
 */
#include "KOBAR_PlaceUIApp.h"

#include "PlaceCommandTable.h"
#include "PlaceDoubleClickEditors.h"
#include "PlaceModuleResources.h"
#include "PlaceModuleState.h"

#include "AppMessageDispatch.h"
#include "CommandModuleFrame.h"

namespace {

CKOBAR_PlaceUIApp theApp;

// Both handlers build their table here, so each registering function stays paired with its
// removing one.
CommandModuleParts moduleParts()
{
    return {.service = placeModuleService(),
            .registerResources = registerPlaceModuleResources,
            .unregisterResources = unregisterPlaceModuleResources,
            .addDoubleClickEditors = addPlaceDoubleClickEditors,
            .removeDoubleClickEditors = removePlaceDoubleClickEditors,
            .registerCommands = registerPlaceCommands,
            .removeCommands = removePlaceCommands};
}

} // namespace

AcRx::AppRetCode CKOBAR_PlaceUIApp::On_kInitAppMsg(void* appId)
{
    return startCommandModule(appId, moduleParts());
}

AcRx::AppRetCode CKOBAR_PlaceUIApp::On_kUnloadAppMsg(void*)
{
    return unloadCommandModule(moduleParts());
}

// ObjectARX looks this function up by name, hence the C linkage.
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
