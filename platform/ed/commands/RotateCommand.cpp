/*
 * Reports the current angle settings, then turns the selection about a base point through a
 * dragged edit. The axis is the normal of the user coordinate system, so the entities turn in the
 * plane the user is drawing in.
 */
#include "ed/SystemVariables.h"
#include "ed/Transcript.h"
#include "ed/acedInput.h"
#include "ed/commands/CommandInput.h"
#include "ed/commands/CommandSelection.h"
#include "ed/commands/DraggedEdits.h"
#include "ed/commands/EditingCommands.h"

#include <cmath>
#include <numbers>

void EditingCommands::rotate()
{
    const SystemVariables& variables = SystemVariables::instance();
    // ANGBASE is held in radians and shown in whole degrees: a value of pi/2 prints as 90.
    const long long angleBase = std::llround(variables.realValue(L"ANGBASE") * 180.0 / std::numbers::pi);
    Transcript::instance().line(std::wstring(L"Current positive angle in UCS:  ANGDIR=") +
                                (variables.intValue(L"ANGDIR") != 0 ? L"clockwise" : L"counterclockwise") +
                                L"  ANGBASE=" + std::to_wstring(angleBase));
    AcDbObjectIdArray ids;
    if (CommandSelection::select(ids) != RTNORM)
        return;
    AcGePoint3d base;
    acedInitGet(RSG_NONULL, nullptr);
    if (!CommandInput::answered(CommandInput::getPoint(L"\nSpecify base point: ", base)))
        return;
    double angle = 0.0;
    const int status = CommandInput::getAngle(L"\nSpecify rotation angle <0>: ", base, angle);
    // Enter counts as an answer and keeps the default the prompt shows, an angle of 0.
    if (status != RTNONE && !CommandInput::answered(status))
        return;
    DraggedEdits::transforming(ids, AcGeMatrix3d::rotation(angle, CommandInput::ucsNormal(), base)).run(L"rotated");
}
