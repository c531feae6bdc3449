/*
 * Ties command names to their handlers and hands the list to registerModuleCommands as one group.
 * The entries are withDescrService instances, so the service is looked up each time a command
 * runs, not when the table is built. Removal goes by the group name alone, so registering and
 * removing must use the same kDescrGroup.
 */
#include "DescrCommandTable.h"

#include "DescrCommands.h"
#include "DescrModuleState.h"

#include "ModuleCommands.h"

#include "ed/AcEdCommandStack.h"

namespace {

constexpr const wchar_t* kDescrGroup = L"QZTRKOBAR_DescrUI";

// The pick-set flag lets a command see what was selected before it started; descrEditCommand needs
// it for its getPickfirstEntity call.
constexpr Adesk::Int32 kUsesPickfirst = ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET;

const ModuleCommand kCommands[] = {
    {L"MARKDASH", ACRX_CMD_MODAL, withDescrService<markDashCommand>},
    {L"MARKSPIDER", ACRX_CMD_MODAL, withDescrService<markSpiderCommand>},
    {L"MARKCOMB", ACRX_CMD_MODAL, withDescrService<markCombCommand>},
    {L"MARKCIRCLE", ACRX_CMD_MODAL, withDescrService<markCircleCommand>},
    {L"MARKLINERI", ACRX_CMD_MODAL, withDescrService<markLineRightCommand>},
    {L"MARKLINELE", ACRX_CMD_MODAL, withDescrService<markLineLeftCommand>},
    {L"MARKLINE", ACRX_CMD_MODAL, withDescrService<markLineCommand>},
    {L"DESCRPLACED", ACRX_CMD_MODAL, withDescrService<descrPlacedCommand>},
    {L"DESCREDIT", kUsesPickfirst, withDescrService<descrEditCommand>},
    {L"DESCRPOSITION", kUsesPickfirst, withDescrService<descrPositionCommand>},
    {L"DESCRCHANGE", kUsesPickfirst, withDescrService<descrChangeCommand>},
    {L"DESCRDIRECT", kUsesPickfirst, withDescrService<descrDirectCommand>},
    {L"DESCRANGLE", kUsesPickfirst, withDescrService<descrAngleCommand>},
    {L"DESCRMULTI", kUsesPickfirst, withDescrService<descrMultiCommand>},
    {L"DESCRMEMOPOS", kUsesPickfirst, withDescrService<descrMemoPosCommand>},
    {L"MODESPIDER", kUsesPickfirst, withDescrService<modeSpiderCommand>},
    {L"MODECOMB", kUsesPickfirst, withDescrService<modeCombCommand>},
    {L"TYPECOMB", kUsesPickfirst, withDescrService<typeCombCommand>},
    {L"DESCRGRID", kUsesPickfirst, withDescrService<descrGridCommand>},
};

} // namespace

void registerDescrCommands()
{
    // The service passed here may be null; withDescrService asks for it again through forCommand
    // before it calls a handler.
    registerModuleCommands(kDescrGroup, kCommands, foundDescrService());
}

void removeDescrCommands()
{
    acedRegCmds->removeGroup(kDescrGroup);
}
