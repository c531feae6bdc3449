#include "CreateCommandTable.h"

#include "CreateCommands.h"
#include "CreateModuleState.h"

#include "KOBAR_ArxService.h"

#include "ed/AcEdCommandStack.h"

#include <iterator>

namespace {

constexpr const wchar_t* kCreateGroup = L"QZTRKOBAR_CreateUI";

struct CreateCommand {
    const wchar_t* globalName;
    Adesk::Int32 flags;
    AcRxFunctionPtr handler;
    // The repair is called by its global name in every language.
    bool translated = true;
};

constexpr Adesk::Int32 kNotInPaperSpace = ACRX_CMD_MODAL | ACRX_CMD_NOPAPERSPACE;
constexpr Adesk::Int32 kUsesPickfirst = ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET;

const CreateCommand kCommands[] = {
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
    {L"KOBARRECOVER", ACRX_CMD_MODAL, repairDrawingCommand, false},
};

} // namespace

void registerCreateCommands()
{
    KOBAR_ArxService* service = foundCreateService();
    for (const CreateCommand& command : kCommands) {
        const CString localName = command.translated && service != nullptr
                                      ? service->getCmdTranslation(command.globalName)
                                      : CString(command.globalName);
        acedRegCmds->addCommand(kCreateGroup, command.globalName, localName, command.flags, command.handler);
    }
}

void removeCreateCommands()
{
    acedRegCmds->removeGroup(kCreateGroup);
}
