#include "db/AcDbEntity.h"
#include "ed/commands/CommandSelection.h"
#include "ed/commands/DraggedEdits.h"
#include "ed/commands/EditingCommands.h"

void EditingCommands::erase()
{
    AcDbObjectIdArray ids;
    if (CommandSelection::select(ids) != RTNORM)
        return;
    DraggedEdits erasing;
    for (const AcDbObjectId& id : ids)
        erasing.add(id, [](AcDbEntity& entity) { return entity.erase(); });
    erasing.apply(L"erased");
}
