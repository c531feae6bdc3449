#include "CreateCommandTable.h"

#include "CreateCommands.h"
#include "CreateModuleState.h"

#include "ModuleCommands.h"

#include "ed/AcEdCommandStack.h"

#include <iterator>

namespace {

constexpr const wchar_t* kCreateGroup = L"QZTRKOBAR_CreateUI";

constexpr Adesk::Int32 kNotInPaperSpace = ACRX_CMD_MODAL | ACRX_CMD_NOPAPERSPACE;
constexpr Adesk::Int32 kUsesPickfirst = ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET;

const ModuleCommand kCommands[] = {
    {L"COMMON", ACRX_CMD_MODAL, commonCommand},
    {L"POSMAIN", kNotInPaperSpace, createPositionCommand},
    {L"NEWBAR", kNotInPaperSpace, newBarCommand},
    {L"NEWFORM", kNotInPaperSpace, newFormCommand},
    {L"HOOK", ACRX_CMD_MODAL, hookCommand},
    {L"VARIANTLENGTH", ACRX_CMD_MODAL, variantLengthCommand},
    {L"RUNNINGMETER", ACRX_CMD_MODAL, runningMeterCommand},
    {L"POSSPECIAL", kNotInPaperSpace, newSpecialCommand},
    {L"DESCRMAINANGLE", kUsesPickfirst, labelAngleCommand},
    {L"CHANGEPOS", kUsesPickfirst, changePositionCommand},
    {L"CHANGESPECIAL", kUsesPickfirst, changeSpecialCommand},
    {L"SHOWBENDING", kUsesPickfirst, showBendingCommand},
    {L"LENGTHORIGIN", kUsesPickfirst, textsToOriginCommand},
    {L"SEGMADD", ACRX_CMD_MODAL, addSegmentCommand},
    {L"SEGMREMOVE", ACRX_CMD_MODAL, removeSegmentCommand},
    // The repair is called by its global name in every language.
    {L"KOBARRECOVER", ACRX_CMD_MODAL, repairDrawingCommand, false},
};

} // namespace

void registerCreateCommands()
{
    registerModuleCommands(kCreateGroup, kCommands, foundCreateService());
}

void removeCreateCommands()
{
    acedRegCmds->removeGroup(kCreateGroup);
}
