#include "KOBAR_FormworkUIApp.h"

#include "FormworkCommandTable.h"
#include "FormworkDoubleClickEditors.h"
#include "FormworkModuleResources.h"
#include "FormworkModuleState.h"
#include "KOBAR_EditorReact5.h"

#include "AppMessageDispatch.h"
#include "CommandModuleFrame.h"

#include "rx/AcRxClass.h"

#include <memory>

namespace {

CKOBAR_FormworkUIApp theApp;

std::unique_ptr<KOBAR_EditorReact5> editorReactor;

CommandModuleParts moduleParts()
{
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
    KOBAR_EditorReact5::rxInit();
    acrxBuildClassHierarchy();
    startCommandModule(appId, moduleParts());
    editorReactor = std::make_unique<KOBAR_EditorReact5>(true);
    return AcRx::kRetOK;
}

AcRx::AppRetCode CKOBAR_FormworkUIApp::On_kUnloadAppMsg(void*)
{
    unloadCommandModule(moduleParts());
    editorReactor.reset();
    // A module loaded again registers its class anew.
    if (KOBAR_EditorReact5::gpDesc != nullptr)
        deleteAcRxClass(KOBAR_EditorReact5::gpDesc);
    KOBAR_EditorReact5::gpDesc = nullptr;
    return AcRx::kRetOK;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    return dispatchAppMessage(theApp, msg, appId);
}
