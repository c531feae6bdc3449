/*
 * Walks a module's command table once and hands each entry that has a handler to the host's
 * command stack, asking the service for a local name only where one can be had.
 */
#include "ModuleCommands.h"

#include "KOBAR_ArxService.h"

#include "ed/AcEdCommandStack.h"

void registerModuleCommands(const wchar_t* group, std::span<const ModuleCommand> commands, KOBAR_ArxService* service)
{
    for (const ModuleCommand& command : commands) {
        if (command.handler == nullptr)
            continue;
        const CString localName = command.translated && service != nullptr
                                      ? service->getCmdTranslation(command.globalName)
                                      : CString(command.globalName);
        acedRegCmds->addCommand(group, command.globalName, localName, command.flags, command.handler);
    }
}
