/*
 * Lists the module's commands and adds them to or removes them from the command stack as one
 * group. Each handler is wrapped at compile time by withListService, which supplies the service
 * argument.
 */
#include "ListCommandTable.h"

#include "ListCommands.h"
#include "ListModuleState.h"

#include "ModuleCommands.h"

#include "ed/AcEdCommandStack.h"

namespace {

// Registration and removal must use the same group name, or the commands would stay registered
// after unloading.
constexpr const wchar_t* kListGroup = L"QZTRKOBAR_ListsUI";

// Lets a command use the objects selected before it was started.
constexpr Adesk::Int32 kUsesPickfirst = ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET;

const ModuleCommand kCommands[] = {
    {L"STEELBARLIST", ACRX_CMD_MODAL, withListService<steelBarListCommand>},
    {L"BENDINGLIST", ACRX_CMD_MODAL, withListService<bendingListCommand>},
    {L"BENDINGHEIGHT", ACRX_CMD_MODAL, withListService<bendingHeightCommand>},
    {L"BENDINGEXPORT", ACRX_CMD_MODAL, writingAFile<withListService<bendingExportCommand>>},
    {L"MESHLIST", ACRX_CMD_MODAL, withListService<meshListCommand>},
    {L"MESHEXPORT", ACRX_CMD_MODAL, writingAFile<withListService<meshExportCommand>>},
    {L"STEELBARRANGE", kUsesPickfirst, withListService<steelBarRangeCommand>},
    {L"ABSBENDINGLIST", ACRX_CMD_MODAL, writingAFile<withListService<absBendingListCommand>>},
};

} // namespace

void registerListCommands()
{
    registerModuleCommands(kListGroup, kCommands, foundListService());
}

void removeListCommands()
{
    acedRegCmds->removeGroup(kListGroup);
}
