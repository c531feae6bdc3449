/*
 * Ties the typed names of the host's commands to the functions that carry them out. A constant
 * table pairs each name with its flags and a plain function pointer, and one call hands the rows
 * to the command runner in table order. A command missing from the table is not registered here,
 * even if its function is declared in the header.
 */
#include "ed/builtin/HostCommands.h"

#include "ed/AcEdCommand.h"
#include "ed/CommandRunner.h"

namespace {

struct HostCommand {
    const wchar_t* name;
    Adesk::Int32 flags;
    void (*run)();
};

// ZOOM, PAN and SETVAR are transparent, so they can be used while another command is waiting for
// input; the other rows are modal.
const HostCommand kHostCommands[] = {
    {L"LINE", ACRX_CMD_MODAL, lineCommand},
    {L"PLINE", ACRX_CMD_MODAL, plineCommand},
    {L"ARC", ACRX_CMD_MODAL, arcCommand},
    {L"CIRCLE", ACRX_CMD_MODAL, circleCommand},
    {L"TEXT", ACRX_CMD_MODAL, textCommand},
    {L"3DPOLY", ACRX_CMD_MODAL, threeDPolyCommand},
    {L"CONVERTPOLY", ACRX_CMD_MODAL, convertPolyCommand},
    {L"-LAYER", ACRX_CMD_MODAL, layerCommand},
    {L"-DIMSTYLE", ACRX_CMD_MODAL, dimStyleCommand},
    {L"NEW", ACRX_CMD_MODAL, newCommand},
    {L"OPEN", ACRX_CMD_MODAL, openCommand},
    {L"QSAVE", ACRX_CMD_MODAL, qsaveCommand},
    {L"SAVEAS", ACRX_CMD_MODAL, saveasCommand},
    {L"CLOSE", ACRX_CMD_MODAL, closeCommand},
    {L"REGEN", ACRX_CMD_MODAL, regenCommand},
    {L"REGENALL", ACRX_CMD_MODAL, regenAllCommand},
    {L"ZOOM", ACRX_CMD_TRANSPARENT, zoomCommand},
    {L"PAN", ACRX_CMD_TRANSPARENT, panCommand},
    {L"UCS", ACRX_CMD_MODAL, ucsCommand},
    {L"LAYOUT", ACRX_CMD_MODAL, layoutCommand},
    {L"U", ACRX_CMD_MODAL, undoCommand},
    {L"UNDO", ACRX_CMD_MODAL, undoOptionsCommand},
    {L"REDO", ACRX_CMD_MODAL, redoCommand},
    {L"SETVAR", ACRX_CMD_TRANSPARENT, setvarCommand},
    {L"CUILOAD", ACRX_CMD_MODAL, cuiloadCommand},
};

} // namespace

void registerHostCommands()
{
    // The names are string literals and the functions have static lifetime, so the pointers passed
    // on stay valid for the whole run.
    for (const HostCommand& command : kHostCommands)
        CommandRunner::instance().addHostCommand(command.name, command.flags, command.run);
}
