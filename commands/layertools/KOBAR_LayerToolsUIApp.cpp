/*
 * Starts and stops the layer tools on the host's messages, which acrxEntryPoint passes to the one
 * application object. Loading sets up the reactor's class, then the commands, then the reactor
 * itself; unloading takes the commands away first, then the reactor, then its class.
 */
#include "KOBAR_LayerToolsUIApp.h"

#include "KOBAR_EditorReact3.h"
#include "LayerToolsCommandTable.h"
#include "LayerToolsModuleState.h"

#include "AppMessageDispatch.h"
#include "CommandModuleFrame.h"

#include "rx/AcRxClass.h"

#include <memory>

namespace {

CKOBAR_LayertoolsUIApp theApp;

std::unique_ptr<KOBAR_EditorReact3> editorReactor;

CommandModuleParts moduleParts()
{
    return {.service = layerToolsModuleService(),
            .registerCommands = registerLayerToolsCommands,
            .removeCommands = removeLayerToolsCommands};
}

} // namespace

AcRx::AppRetCode CKOBAR_LayertoolsUIApp::On_kInitAppMsg(void* appId)
{
    // The class has to be in the host's runtime class tree before a reactor is made from it.
    KOBAR_EditorReact3::rxInit();
    acrxBuildClassHierarchy();
    startCommandModule(appId, moduleParts());
    editorReactor = std::make_unique<KOBAR_EditorReact3>(true);
    return AcRx::kRetOK;
}

AcRx::AppRetCode CKOBAR_LayertoolsUIApp::On_kUnloadAppMsg(void*)
{
    unloadCommandModule(moduleParts());
    // The reactor goes while its class descriptor still exists, and is detached before the
    // module's code can leave memory.
    editorReactor.reset();
    // A module loaded again registers its class anew.
    if (KOBAR_EditorReact3::gpDesc != nullptr)
        deleteAcRxClass(KOBAR_EditorReact3::gpDesc);
    // The deleted descriptor must not be found again through this static pointer.
    KOBAR_EditorReact3::gpDesc = nullptr;
    return AcRx::kRetOK;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
