#include "InitCommandTable.h"

#include "InitCommands.h"
#include "InitModuleState.h"

#include "ed/AcEdCommandStack.h"

namespace {

constexpr const wchar_t* kInitGroup = L"QZTRKOBAR_InitUI";

struct InitCommand {
    const wchar_t* globalName;
    AcRxFunctionPtr handler;
};

const InitCommand kCommands[] = {
    {L"LANGUAGES", withInitService<languagesCommand>},
    {L"USERSET", withInitService<userSetCommand>},
    {L"LAYOUTPAPER", withInitService<layoutPaperCommand>},
    {L"PLOTCONFIGLAYOUT", withInitService<plotConfigLayoutCommand>},
    // The batch plot of layouts takes its place here.
    {L"COORDLISTCOL1", withInitService<coordListCol1Command>},
    {L"COORDLISTCOL2", withInitService<coordListCol2Command>},
    {L"COORDLISTCOL3", withInitService<coordListCol3Command>},
    {L"COORDLISTCOL4", withInitService<coordListCol4Command>},
    {L"DRAWSPACEZOOM", withInitService<drawSpaceZoomCommand>},
    {L"DRAWSPACEROTATE", withInitService<drawSpaceRotateCommand>},
    {L"MINPLAITSIZE", withInitService<minPlaitSizeCommand>},
};

} // namespace

void registerInitCommands()
{
    for (const InitCommand& command : kCommands)
        acedRegCmds->addCommand(kInitGroup, command.globalName, command.globalName, ACRX_CMD_MODAL, command.handler);
}

void removeInitCommands()
{
    acedRegCmds->removeGroup(kInitGroup);
}
