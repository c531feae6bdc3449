#include "ed/commands/CommandSelection.h"
#include "ed/commands/DraggedEdits.h"
#include "ed/commands/EditingCommands.h"

void EditingCommands::erase()
{
    AcDbObjectIdArray ids;
    if (CommandSelection::select(ids) != RTNORM)
        return;
    DraggedEdits::erasing(ids).apply(L"erased");
}
