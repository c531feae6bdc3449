/*
 * Connects the module to the host: acrxEntryPoint passes each message to theApp, whose handlers
 * set up and take down the commands, reactors and panes. The two reactors live in file-level
 * pointers between the init and unload messages. Unloading removes what uses the reactors first,
 * then the reactors, then their class descriptors.
 */
#include "KOBAR_ScaleUIApp.h"

#include "DrawSpaceDoubleClick.h"
#include "KOBAR_DocumentReact1.h"
#include "KOBAR_EditorReact2.h"
#include "ScaleCommandTable.h"
#include "ScaleModuleResources.h"
#include "ScaleModuleState.h"
#include "StatusBarPanes.h"

#include "AppMessageDispatch.h"
#include "CommandModuleFrame.h"

#include "ed/acedApplication.h"
#include "rx/AcRxClass.h"

#include <memory>

namespace {

CKOBAR_ScaleUIApp theApp;

std::unique_ptr<KOBAR_EditorReact2> editorReactor;
std::unique_ptr<KOBAR_DocumentReact1> documentReactor;

// Used for both starting and unloading, so each registering function stays paired with the one
// that undoes it.
CommandModuleParts moduleParts()
{
    return {.service = scaleModuleService(),
            .registerResources = registerScaleModuleResources,
            .unregisterResources = unregisterScaleModuleResources,
            .addDoubleClickEditors = addDrawSpaceDoubleClickEditor,
            .removeDoubleClickEditors = removeDrawSpaceDoubleClickEditor,
            .registerCommands = registerScaleCommands,
            .removeCommands = removeScaleCommands};
}

// A module loaded again registers its classes anew.
template <class Reactor> void deleteReactorClass()
{
    if (Reactor::gpDesc != nullptr)
        deleteAcRxClass(Reactor::gpDesc);
    // Cleared so that a further call does not delete the same descriptor again.
    Reactor::gpDesc = nullptr;
}

} // namespace

AcRx::AppRetCode CKOBAR_ScaleUIApp::On_kInitAppMsg(void* appId)
{
    // Both classes must be registered before acrxBuildClassHierarchy, which links newly registered
    // classes into the runtime class tree.
    KOBAR_EditorReact2::rxInit();
    KOBAR_DocumentReact1::rxInit();
    acrxBuildClassHierarchy();
    startCommandModule(appId, moduleParts());
    editorReactor = std::make_unique<KOBAR_EditorReact2>(true);
    // Receives a plain pointer to the editor reactor, which must therefore exist first and outlive
    // it; unloading resets the two in the opposite order.
    documentReactor = std::make_unique<KOBAR_DocumentReact1>(true, editorReactor.get());
    acedShowDrawingStatusBars(true);
    return AcRx::kRetOK;
}

AcRx::AppRetCode CKOBAR_ScaleUIApp::On_kLoadDwgMsg(void*)
{
    buildStatusBarPanes();
    updateScalePane();
    updateDrawSpacePane();
    return AcRx::kRetOK;
}

AcRx::AppRetCode CKOBAR_ScaleUIApp::On_kUnloadAppMsg(void*)
{
    removeStatusBarPanes();
    unloadCommandModule(moduleParts());
    documentReactor.reset();
    editorReactor.reset();
    // Comes after the resets, so no reactor object is left when its class descriptor goes.
    deleteReactorClass<KOBAR_EditorReact2>();
    deleteReactorClass<KOBAR_DocumentReact1>();
    return AcRx::kRetOK;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
