#include "CommandModuleFrame.h"

#include "ModuleService.h"

#include "rx/AcRxDynamicLinker.h"

AcRx::AppRetCode startCommandModule(void* appId, const CommandModuleParts& parts)
{
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    parts.registerResources();
    parts.addDoubleClickEditors();
    parts.service.lookUp();
    parts.registerCommands();
    return AcRx::kRetOK;
}

AcRx::AppRetCode unloadCommandModule(const CommandModuleParts& parts)
{
    parts.removeCommands();
    parts.removeDoubleClickEditors();
    parts.service.forget();
    parts.unregisterResources();
    return AcRx::kRetOK;
}
