/*
 * Runs the function pointers of a module in a fixed order at load and unload. Optional parts may
 * be null; registerCommands and removeCommands are called unchecked and must be set.
 */
#include "CommandModuleFrame.h"

#include "ModuleService.h"

#include "rx/AcRxDynamicLinker.h"

namespace {

void runPart(void (*part)())
{
    if (part != nullptr)
        part();
}

} // namespace

AcRx::AppRetCode startCommandModule(void* appId, const CommandModuleParts& parts)
{
    // Unlocked so that the host can unload the module on request.
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    runPart(parts.registerResources);
    runPart(parts.addDoubleClickEditors);
    parts.service.lookUp();
    parts.registerCommands();
    return AcRx::kRetOK;
}

AcRx::AppRetCode unloadCommandModule(const CommandModuleParts& parts)
{
    parts.removeCommands();
    runPart(parts.removeDoubleClickEditors);
    parts.service.forget();
    runPart(parts.unregisterResources);
    return AcRx::kRetOK;
}
