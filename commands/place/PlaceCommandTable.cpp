/*
 * Keeps the module's commands in one table that serves both registration and lookup. Registration
 * passes the table on with the service, if one is found, and removal works through the group name.
 * isPlaceCommand searches the same table, so its answer cannot drift from what is listed for
 * registration.
 */
#include "PlaceCommandTable.h"

#include "PlaceCommands.h"
#include "PlaceModuleState.h"

#include "ModuleCommands.h"

#include "ed/AcEdCommandStack.h"

#include <cwchar>

namespace {

constexpr const wchar_t* kPlaceGroup = L"QZTRKOBAR_PlaceUI";

// ACRX_CMD_USEPICKSET keeps the pick-first set available to the handler; runEditCommand relies on
// it to edit an entity selected beforehand.
constexpr Adesk::Int32 kUsesPickfirst = ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET;

// The names in PlaceCommandNames.h have to be spelled as here.
const ModuleCommand kCommands[] = {
    {L"POSPLACED", ACRX_CMD_MODAL, placeBarCommand},
    {L"POSCUTMULTI", ACRX_CMD_MODAL, cutMultiCommand},
    {L"POSRASTERFREE", ACRX_CMD_MODAL, posRasterFreeCommand},
    {L"POSBORDER", ACRX_CMD_MODAL, posBorderCommand},
    {L"POSCUTSINGLE", ACRX_CMD_MODAL, cutSingleCommand},
    {L"POSBARSINGLE", ACRX_CMD_MODAL, barSingleCommand},
    {L"POSRASTSECT", ACRX_CMD_MODAL, posRastSectCommand},
    {L"EDITCUTMULTI", kUsesPickfirst, editCutMultiCommand},
    {L"EDITBORDER", kUsesPickfirst, editBorderCommand},
    {L"BORDERCOVER", kUsesPickfirst, borderCoverCommand},
    {L"EDITRASTER", kUsesPickfirst, editRasterCommand},
    {L"EDITCUTSINGLE", kUsesPickfirst, editCutSingleCommand},
    {L"BARSINGLEOFFSET", kUsesPickfirst, barSingleOffsetCommand},
    {L"EDITBARSINGLE", kUsesPickfirst, editBarSingleCommand},
    {L"POSCUTSIDE", kUsesPickfirst, cutSideCommand},
    {L"BORDEROFFSET", kUsesPickfirst, borderOffsetCommand},
    {L"RASTERIZEOFFSET", kUsesPickfirst, rasterizeOffsetCommand},
    {L"CHANGEVARIANT", kUsesPickfirst, changeVariantCommand},
    {L"MIRRORVARIANT", kUsesPickfirst, mirrorVariantCommand},
};

} // namespace

void registerPlaceCommands()
{
    registerModuleCommands(kPlaceGroup, kCommands, placeModuleService().found());
}

void removePlaceCommands()
{
    // Removes the whole group at once, whatever local names were registered.
    acedRegCmds->removeGroup(kPlaceGroup);
}

bool isPlaceCommand(const wchar_t* globalName)
{
    // The comparison is case-sensitive, so "editborder" is not found; entries without a handler do
    // not count.
    for (const ModuleCommand& command : kCommands)
        if (command.handler != nullptr && std::wcscmp(command.globalName, globalName) == 0)
            return true;
    return false;
}
