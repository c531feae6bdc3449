/*
 * Keeps the module's commands in one table, from which they are registered under a single group
 * name. Removal works on that group as a whole, so a new table row needs no matching removal code.
 */
#include "ScaleCommandTable.h"

#include "ScaleCommands.h"
#include "ScaleModuleState.h"

#include "ModuleCommands.h"

#include "ed/AcEdCommandStack.h"

namespace {

constexpr const wchar_t* kScaleGroup = L"QZTRKOBAR_ScaleUI";

constexpr Adesk::Int32 kModal = ACRX_CMD_MODAL;
constexpr Adesk::Int32 kWithPickfirst = ACRX_CMD_USEPICKSET;

const ModuleCommand kCommands[] = {
    {L"SCALING", kModal, withScaleService<cmdScaling>},
    {L"DRAWSPACE", kModal, nullptr},
    {L"SETDRAWSPACE", kWithPickfirst, nullptr},
    {L"LAYOUTWND", kModal, nullptr},
    {L"SETSCALE", kModal, withScaleService<cmdSetScale>},
};

} // namespace

void registerScaleCommands()
{
    // The service is looked up at the time of registering and may be null, as found() gives a
    // pointer that its callers test.
    registerModuleCommands(kScaleGroup, kCommands, scaleModuleService().found());
}

void removeScaleCommands()
{
    acedRegCmds->removeGroup(kScaleGroup);
}
