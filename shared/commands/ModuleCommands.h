#pragma once
// A command module's command table: each command with its global name, its flags and its handler,
// registered in one group with its local name from the translation database.
#include "ed/AcEdCommand.h"
#include "win/UnwrittenFiles.h"

#include <span>

class KOBAR_ArxService;

struct ModuleCommand {
    const wchar_t* globalName;
    Adesk::Int32 flags;
    // Null while the command is not built yet; it is then not registered.
    AcRxFunctionPtr handler;
    // False for a command called by its global name in every language.
    bool translated = true;
};

// The handler of a command whose work is a file (an export, a plot): should it end without its
// file, and not by the user's No or Cancel, it failed, and a script stops there.
template <AcRxFunctionPtr Handler> void writingAFile()
{
    const FileBeingWritten writing;
    Handler();
}

// Registers the commands in table order; the local name is the global one without a service,
// without a translation or for a command that is not translated.
void registerModuleCommands(const wchar_t* group, std::span<const ModuleCommand> commands, KOBAR_ArxService* service);
