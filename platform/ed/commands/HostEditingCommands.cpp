#include "ed/commands/HostEditingCommands.h"

#include "ed/AcEdCommand.h"
#include "ed/CommandRunner.h"
#include "ed/commands/EditingCommands.h"
#include "ed/commands/EntityMatchProperties.h"

namespace {

struct EditingCommand {
    const wchar_t* name;
    Adesk::Int32 flags;
    void (*run)();
};

constexpr Adesk::Int32 kPickFirst = ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET;

const EditingCommand kEditingCommands[] = {
    {L"ERASE", kPickFirst, EditingCommands::erase},
    // The host's erase of what a block edit takes out: objects that keep links refuse it by its name.
    {L"BLOCKERASE", kPickFirst, EditingCommands::erase},
    {L"MOVE", kPickFirst, EditingCommands::move},
    {L"COPY", kPickFirst, EditingCommands::copy},
    {L"ROTATE", kPickFirst, EditingCommands::rotate},
    {L"MIRROR", kPickFirst, EditingCommands::mirror},
    {L"SCALE", kPickFirst, EditingCommands::scale},
    {L"STRETCH", ACRX_CMD_MODAL, EditingCommands::stretch},
    {L"GRIP_STRETCH", kPickFirst, EditingCommands::gripStretch},
    {L"GRIP_MOVE", kPickFirst, EditingCommands::gripMove},
    {L"GRIP_ROTATE", kPickFirst, EditingCommands::gripRotate},
    {L"GRIP_SCALE", kPickFirst, EditingCommands::gripScale},
    {L"GRIP_MIRROR", kPickFirst, EditingCommands::gripMirror},
    {L"EXPLODE", kPickFirst, EditingCommands::explode},
    {L"REGION", kPickFirst, EditingCommands::region},
    {L"COPYCLIP", kPickFirst, EditingCommands::copyClip},
    {L"COPYBASE", kPickFirst, EditingCommands::copyBase},
    {L"PASTECLIP", ACRX_CMD_MODAL, EditingCommands::pasteClip},
    {L"PASTEORIG", ACRX_CMD_MODAL, EditingCommands::pasteOrig},
    {L"PASTEBLOCK", ACRX_CMD_MODAL, EditingCommands::pasteBlock},
    {L"MATCHPROP", ACRX_CMD_MODAL, EditingCommands::matchProp},
    // The host has no dialogs of its own: these ask at the command line as their "-" forms do.
    {L"INSERT", ACRX_CMD_MODAL, EditingCommands::insert},
    {L"-INSERT", ACRX_CMD_MODAL, EditingCommands::insert},
    {L"BLOCK", kPickFirst, EditingCommands::block},
    {L"-BLOCK", kPickFirst, EditingCommands::block},
    {L"WBLOCK", ACRX_CMD_MODAL, EditingCommands::wblock},
    {L"-WBLOCK", ACRX_CMD_MODAL, EditingCommands::wblock},
    {L"DIMLINEAR", ACRX_CMD_MODAL, EditingCommands::dimLinear},
    {L"DIMALIGNED", ACRX_CMD_MODAL, EditingCommands::dimAligned},
};

} // namespace

void registerHostEditingCommands()
{
    EntityMatchProperties::install();
    for (const EditingCommand& command : kEditingCommands)
        CommandRunner::instance().addHostCommand(command.name, command.flags, command.run);
}
