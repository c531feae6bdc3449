/*
 * Registers the four mesh commands as one group and removes them by that group's name. Table rows
 * join a command name, its flags and a handler that withMeshService wraps to supply the service.
 */
#include "MeshCommandTable.h"

#include "MeshCommandNames.h"
#include "MeshCommands.h"
#include "MeshModuleState.h"

#include "ModuleCommands.h"

#include "ed/AcEdCommandStack.h"

namespace {

constexpr const wchar_t* kMeshGroup = L"QZTRKOBAR_MeshesUI";

// A mesh is a sheet of the model: none of the commands works in paper space.
constexpr Adesk::Int32 kNotInPaperSpace = ACRX_CMD_MODAL | ACRX_CMD_NOPAPERSPACE;
// Keeps the entities selected beforehand available to the command, which editing a picked or
// double-clicked object relies on.
constexpr Adesk::Int32 kUsesPickfirst = kNotInPaperSpace | ACRX_CMD_USEPICKSET;

const ModuleCommand kCommands[] = {
    {L"RFMESHNEW", kNotInPaperSpace, withMeshService<meshNewCommand>},
    {kMeshEditCommand, kUsesPickfirst, withMeshService<meshEditCommand>},
    {L"MESHMARK", kUsesPickfirst, withMeshService<meshMarkCommand>},
    {kMeshMarkEditCommand, kUsesPickfirst, withMeshService<meshMarkEditCommand>},
};

} // namespace

void registerMeshCommands()
{
    registerModuleCommands(kMeshGroup, kCommands, foundMeshService());
}

void removeMeshCommands()
{
    // Removes by group, so a new row in kCommands needs no change here.
    acedRegCmds->removeGroup(kMeshGroup);
}
