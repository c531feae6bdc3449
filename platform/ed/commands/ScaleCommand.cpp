/*
 * Scales the selection about a base point by one uniform factor, through a dragged edit.
 */
#include "ed/acedInput.h"
#include "ed/commands/CommandInput.h"
#include "ed/commands/CommandSelection.h"
#include "ed/commands/DraggedEdits.h"
#include "ed/commands/EditingCommands.h"

void EditingCommands::scale()
{
    AcDbObjectIdArray ids;
    if (CommandSelection::select(ids) != RTNORM)
        return;
    AcGePoint3d base;
    // Enter is refused for the base point, because both the factor request and the matrix are
    // built on it.
    acedInitGet(RSG_NONULL, nullptr);
    if (!CommandInput::answered(CommandInput::getPoint(L"\nSpecify base point: ", base)))
        return;
    double factor = 1.0;
    if (!CommandInput::answered(CommandInput::getScaleFactor(L"\nSpecify scale factor: ", base, factor)))
        return;
    DraggedEdits::transforming(ids, AcGeMatrix3d::scaling(factor, base)).run(L"scaled");
}
