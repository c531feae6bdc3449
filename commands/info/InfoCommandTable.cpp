#include "InfoCommandTable.h"

#include "InfoCommands.h"
#include "InfoModuleState.h"

#include "ModuleCommands.h"

#include "ed/AcEdCommandStack.h"

namespace {

constexpr const wchar_t* kInfoGroup = L"QZTRKOBAR_InfoUI";

// The anchorage length is asked for while another command waits for a length.
const ModuleCommand kCommands[] = {
    {L"BONDLENGTH", ACRX_CMD_TRANSPARENT, withInfoService<bondLengthCommand>},
    {L"POSMANAGER", ACRX_CMD_MODAL, withInfoService<posManagerCommand>},
    {L"DWGCHECK", ACRX_CMD_MODAL, withInfoService<dwgCheckCommand>},
};

} // namespace

void registerInfoCommands()
{
    registerModuleCommands(kInfoGroup, kCommands, foundInfoService());
}

void removeInfoCommands()
{
    acedRegCmds->removeGroup(kInfoGroup);
}
