#include "ListCommandTable.h"

#include "ListCommands.h"
#include "ListModuleState.h"

#include "KOBAR_ArxService.h"

#include "ed/AcEdCommandStack.h"

namespace {

constexpr const wchar_t* kListGroup = L"QZTRKOBAR_ListsUI";

struct ListCommand {
    const wchar_t* globalName;
    Adesk::Int32 flags;
    // Null for a command whose export is not part of the module yet: it keeps its place in the
    // table, and nothing is registered for it.
    AcRxFunctionPtr handler;
};

constexpr Adesk::Int32 kUsesPickfirst = ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET;

const ListCommand kCommands[] = {
    {L"STEELBARLIST", ACRX_CMD_MODAL, withListService<steelBarListCommand>},
    {L"BENDINGLIST", ACRX_CMD_MODAL, withListService<bendingListCommand>},
    {L"BENDINGHEIGHT", ACRX_CMD_MODAL, withListService<bendingHeightCommand>},
    {L"BENDINGEXPORT", ACRX_CMD_MODAL, withListService<bendingExportCommand>},
    {L"MESHLIST", ACRX_CMD_MODAL, withListService<meshListCommand>},
    {L"MESHEXPORT", ACRX_CMD_MODAL, nullptr},
    {L"STEELBARRANGE", kUsesPickfirst, withListService<steelBarRangeCommand>},
    {L"ABSBENDINGLIST", ACRX_CMD_MODAL, withListService<absBendingListCommand>},
};

} // namespace

void registerListCommands()
{
    KOBAR_ArxService* service = foundListService();
    for (const ListCommand& command : kCommands) {
        if (command.handler == nullptr)
            continue;
        const CString localName =
            service != nullptr ? service->getCmdTranslation(command.globalName) : CString(command.globalName);
        acedRegCmds->addCommand(kListGroup, command.globalName, localName, command.flags, command.handler);
    }
}

void removeListCommands()
{
    acedRegCmds->removeGroup(kListGroup);
}
