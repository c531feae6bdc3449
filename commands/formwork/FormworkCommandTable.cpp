/*
 * Ties each command name of the formwork module to its flags and handler and puts the whole table
 * on the host's command stack. The handlers are wrapped in withFormworkService, which asks for the
 * service each time a command runs, so a handler starts only with a service at hand. Registration
 * itself uses the service just for the names. Adding and removing share one group name, and
 * removal takes the group as a whole.
 */
#include "FormworkCommandTable.h"

#include "FormworkCommands.h"
#include "FormworkModuleState.h"

#include "ModuleCommands.h"

#include "ed/AcEdCommandStack.h"

namespace {

// Registration and removal must both use this name: removeGroup finds the commands by it alone.
constexpr const wchar_t* kFormworkGroup = L"QZTRKOBAR_FormworkUI";

// A modal command cannot be started while another command is running.
constexpr Adesk::Int32 kModal = ACRX_CMD_MODAL;
// The second flag lets a command take over what was selected before it started. The five commands
// sent by the double-click editors (COORDPOINTTEXT, COORDLISTTEXT, HPOINTTEXT, LTEXTEDIT and
// BLOCKMARKEDIT) depend on it, as the clicked annotation reaches them through the pick-first set.
constexpr Adesk::Int32 kUsesPickfirst = ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET;

// The commands not built yet keep their places without a handler.
const ModuleCommand kCommands[] = {
    {L"STEELPROFILE", kModal, withFormworkService<steelProfileCommand>},
    {L"LEADTEXT", kModal, withFormworkService<leaderTextInsertCommand>},
    {L"LTEXTORIENT", kUsesPickfirst, withFormworkService<leaderTextSideCommand>},
    {L"LTEXTMODUS", kUsesPickfirst, withFormworkService<leaderTextModeCommand>},
    {L"LTEXTVERTICAL", kUsesPickfirst, withFormworkService<leaderTextDirectionCommand>},
    {L"LTEXTEDIT", kUsesPickfirst, withFormworkService<leaderTextEditCommand>},
    {L"SLOPELINES", kModal, withFormworkService<slopeLinesCommand>},
    {L"BLOCKCHANGE", kModal, withFormworkService<blockChangeCommand>},
    {L"HPOINTTEXT", kUsesPickfirst, withFormworkService<heightPointTextCommand>},
    {L"SHOWHKOTE", kUsesPickfirst, withFormworkService<showHeightMarkCommand>},
    {L"SHOWHPOINT", kUsesPickfirst, withFormworkService<showHeightPointsCommand>},
    {L"SETHPOINTHKOTE", kUsesPickfirst, withFormworkService<linkHeightPointsCommand>},
    {L"HPOINTINS", kModal, withFormworkService<heightPointInsertCommand>},
    {L"HPOINTORIENT", kUsesPickfirst, withFormworkService<heightPointOrientCommand>},
    {L"SEPERATE", kModal, withFormworkService<seperateCommand>},
    {L"NUMTEXT", kModal, withFormworkService<numberedTextCommand>},
    {L"ITEXT", kModal, withFormworkService<inscriptionCommand>},
    {L"DIMSET", kModal, withFormworkService<dimSetCommand>},
    {L"HNOTSET", kModal, withFormworkService<heightMarkSetCommand>},
    {L"HNOTINS", kModal, withFormworkService<heightMarkInsertCommand>},
    {L"HNOTTYPE", kUsesPickfirst, withFormworkService<heightMarkTypeCommand>},
    {L"HNOTORIENT", kUsesPickfirst, withFormworkService<heightMarkOrientCommand>},
    {L"HNOTORIGIN", kUsesPickfirst, withFormworkService<heightMarkOriginCommand>},
    {L"BLOCKMAN", kModal, withFormworkService<blockManagerCommand>},
    {L"COORDPOINTSET", kModal, withFormworkService<coordPointSetCommand>},
    {L"COORDPOINTINS", kModal, withFormworkService<coordPointInsertCommand>},
    {L"COORDPOINTLIST", kModal, withFormworkService<coordPointListCommand>},
    {L"COORDPOINTORIENT", kUsesPickfirst, withFormworkService<coordPointOrientCommand>},
    {L"COORDPOINTTEXT", kUsesPickfirst, withFormworkService<coordPointTextCommand>},
    {L"COORDLISTTEXT", kUsesPickfirst, withFormworkService<coordListTextCommand>},
    {L"COORDEXPORT", kModal, writingAFile<withFormworkService<coordExportCommand>>},
    {L"MAKEPOLYLINE", kModal, withFormworkService<makePolylineCommand>},
    {L"BLOCKMARK", kModal, withFormworkService<blockMarkCommand>},
    {L"BLOCKMARKEDIT", kUsesPickfirst, withFormworkService<blockMarkEditCommand>},
    {L"COVEREDIT", kModal, withFormworkService<coverEditCommand>},
    {L"FLAECHEREGION", kModal, withFormworkService<flaecheRegionCommand>},
    {L"CROSSPROFILE", kModal, withFormworkService<crossProfileCommand>},
};

} // namespace

void registerFormworkCommands()
{
    // The service is passed as found() gives it, without the message to the user that a command
    // run without a service brings.
    registerModuleCommands(kFormworkGroup, kCommands, formworkModuleService().found());
}

void removeFormworkCommands()
{
    // The stack holds addresses of functions in this module, so the group has to go before the
    // module is unloaded.
    acedRegCmds->removeGroup(kFormworkGroup);
}
