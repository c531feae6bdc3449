/*
 * Registers the settings module's commands with the host as one group and takes them away again.
 * Each table row ties a global name to a handler wrapped in withInitService, which turns a
 * function taking the service into one the table can hold. BATCHPLOTLAYOUT alone is wrapped in
 * writingAFile as well.
 */
#include "InitCommandTable.h"

#include "InitCommands.h"
#include "InitModuleState.h"

#include "ModuleCommands.h"

#include "ed/AcEdCommandStack.h"

namespace {

// Registration and removal must use the same name, or removeGroup would leave the commands behind.
constexpr const wchar_t* kInitGroup = L"QZTRKOBAR_InitUI";

// Every command keeps its global name in every language.
const ModuleCommand kCommands[] = {
    {L"LANGUAGES", ACRX_CMD_MODAL, withInitService<languagesCommand>, false},
    {L"USERSET", ACRX_CMD_MODAL, withInitService<userSetCommand>, false},
    {L"LAYOUTPAPER", ACRX_CMD_MODAL, withInitService<layoutPaperCommand>, false},
    {L"PLOTCONFIGLAYOUT", ACRX_CMD_MODAL, withInitService<plotConfigLayoutCommand>, false},
    {L"BATCHPLOTLAYOUT", ACRX_CMD_MODAL, writingAFile<withInitService<batchPlotLayoutCommand>>, false},
    {L"COORDLISTCOL1", ACRX_CMD_MODAL, withInitService<coordListCol1Command>, false},
    {L"COORDLISTCOL2", ACRX_CMD_MODAL, withInitService<coordListCol2Command>, false},
    {L"COORDLISTCOL3", ACRX_CMD_MODAL, withInitService<coordListCol3Command>, false},
    {L"COORDLISTCOL4", ACRX_CMD_MODAL, withInitService<coordListCol4Command>, false},
    {L"DRAWSPACEZOOM", ACRX_CMD_MODAL, withInitService<drawSpaceZoomCommand>, false},
    {L"DRAWSPACEROTATE", ACRX_CMD_MODAL, withInitService<drawSpaceRotateCommand>, false},
    {L"MINPLAITSIZE", ACRX_CMD_MODAL, withInitService<minPlaitSizeCommand>, false},
};

} // namespace

void registerInitCommands()
{
    registerModuleCommands(kInitGroup, kCommands, foundInitService());
}

void removeInitCommands()
{
    // The whole group goes at once, so a new row in kCommands needs no change here.
    acedRegCmds->removeGroup(kInitGroup);
}
