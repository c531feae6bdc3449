/*
 * Decides when the drawing is regenerated after layers were thawed: at once through a host
 * command, or later by leaving a flag for the editor reactor. The flag belongs to the module, not
 * to a drawing.
 */
#include "LayerRegeneration.h"

#include "LayerToolsTexts.h"

#include "ShortSysVar.h"

#include "db/resbuf.h"
#include "ed/acedCommand.h"

namespace {

bool pending = false;

void runHostCommand(const wchar_t* name)
{
    resbuf* command = acutBuildList(RTSTR, name, 0);
    acedCmd(command);
    acutRelRb(command);
}

} // namespace

bool regenPending()
{
    return pending;
}

void setRegenPending(bool waiting)
{
    pending = waiting;
}

void regenAfterLayerChange(KOBAR_ArxService& service)
{
    // ALLLAYERTHAW typed inside a running LINE sees CMDACTIVE 3, not 1, and only sets the flag.
    if (shortSysVar(L"CMDACTIVE") != kOneCommandActive) {
        printLayerToolsText(service, LayerToolsText::kRegenWhenCommandEnds);
        pending = true;
        return;
    }
    // With CMDECHO 0 the host command does not echo its prompts; the user's own value is put back
    // at the end.
    const int userEcho = shortSysVar(L"CMDECHO", 1);
    setIntVar(0, L"CMDECHO");
    printLayerToolsText(service, LayerToolsText::kRegenerating);
    // In a layout REGEN covers only the current viewport, so REGENALL is needed there.
    if (shortSysVar(L"TILEMODE", 1) == 1) {
        runHostCommand(L"._regen");
    } else {
        printLayerToolsText(service, LayerToolsText::kRegeneratingAll);
        runHostCommand(L"._regenall");
    }
    setIntVar(userEcho, L"CMDECHO");
}
