/*
 * Gathers a selection, two points and a Yes/No answer, then either transforms the selected
 * entities or places mirrored copies of them. Both outcomes use the one matrix built from the two
 * points, and nothing in the drawing is touched before the last answer is in.
 */
#include "ed/Transcript.h"
#include "ed/acedInput.h"
#include "ed/commands/CommandInput.h"
#include "ed/commands/CommandSelection.h"
#include "ed/commands/DraggedEdits.h"
#include "ed/commands/EditingCommands.h"
#include "ed/commands/EntityCopies.h"

#include <cwchar>

// Mirrors copies of the entities; erasing the source mirrors the entities themselves instead, so
// that they keep their handles.
void EditingCommands::mirror()
{
    AcDbObjectIdArray ids;
    if (CommandSelection::select(ids) != RTNORM)
        return;
    AcGePoint3d first;
    AcGePoint3d second;
    acedInitGet(RSG_NONULL, nullptr);
    if (!CommandInput::answered(CommandInput::getPoint(L"\nSpecify first point of mirror line: ", first)))
        return;
    // The flags of acedInitGet hold for the next request only, so they are set again for the
    // second point.
    acedInitGet(RSG_NONULL, nullptr);
    if (!CommandInput::answered(CommandInput::getPoint(L"\nSpecify second point of mirror line: ", second, &first)))
        return;
    const std::optional<AcGeMatrix3d> xform = CommandInput::mirrorInLine(first, second);
    if (!xform) {
        Transcript::instance().line(L"The mirror line needs two different points.");
        return;
    }
    acedInitGet(0, L"Yes No");
    ACHAR keyword[16] = L"";
    const int status = acedGetKword(L"\nErase source objects? [Yes/No] <No>: ", keyword);
    // Enter is accepted here and leaves the keyword empty, which the comparison below treats as
    // No.
    if (status != RTNONE && !CommandInput::answered(status))
        return;
    if (std::wcscmp(keyword, L"Yes") == 0) {
        DraggedEdits::transforming(ids, *xform).run(L"mirrored");
    } else {
        placeCopies(ids, *xform);
    }
}
