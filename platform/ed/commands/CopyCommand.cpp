/*
 * Selects entities once, then places copies of them for a typed displacement or for each second
 * point given.
 */
#include "ed/acedInput.h"
#include "ed/commands/CommandInput.h"
#include "ed/commands/CommandSelection.h"
#include "ed/commands/EditingCommands.h"
#include "ed/commands/EntityCopies.h"

// Copies as often as second points are given, each from the same base point, until Enter.
void EditingCommands::copy()
{
    AcDbObjectIdArray ids;
    if (CommandSelection::select(ids) != RTNORM)
        return;
    CommandInput::BaseAnswer answer;
    if (!CommandInput::answered(CommandInput::getBase(answer)))
        return;
    if (answer.isDisplacement) {
        placeCopies(ids, AcGeMatrix3d::translation(answer.displacement));
        return;
    }
    AcGeVector3d displacement;
    // The first second point is asked apart from the loop because Enter means something else here:
    // it uses the base point as the displacement, while in the loop it ends the command.
    if (!CommandInput::answered(CommandInput::getSecondPoint(
            L"\nSpecify second point or <use first point as displacement>: ", answer.base, displacement)))
        return;
    placeCopies(ids, AcGeMatrix3d::translation(displacement));
    for (;;) {
        acedInitGet(0, L"Exit");
        AcGePoint3d second;
        const int status = CommandInput::getPoint(L"\nSpecify second point or [Exit] <Exit>: ", second, &answer.base);
        if (!CommandInput::answered(status))
            return;
        // Measured from the base point, not from the last copy: from (0,0), second points (5,0)
        // and (8,0) give copies moved by 5 and by 8, not by 13.
        placeCopies(ids, AcGeMatrix3d::translation(second - answer.base));
    }
}
