/*
 * Moves the selected entities by one displacement, turned into a translation matrix and run as a
 * dragged edit; a selection or displacement not given ends the command unchanged.
 */
#include "ed/commands/CommandInput.h"
#include "ed/commands/CommandSelection.h"
#include "ed/commands/DraggedEdits.h"
#include "ed/commands/EditingCommands.h"

void EditingCommands::move()
{
    AcDbObjectIdArray ids;
    if (CommandSelection::select(ids) != RTNORM)
        return;
    AcGeVector3d displacement;
    if (!CommandInput::answered(CommandInput::getDisplacement(displacement)))
        return;
    DraggedEdits::transforming(ids, AcGeMatrix3d::translation(displacement)).run(L"moved");
}
