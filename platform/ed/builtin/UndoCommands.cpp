// U, UNDO and REDO: taking back whole commands of the working drawing, and taking back the undo.
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "ed/InputParsing.h"
#include "ed/Transcript.h"
#include "ed/acedInput.h"
#include "ed/adsTypes.h"
#include "ed/builtin/HostCommands.h"

#include <string>

namespace {

// Takes back the last command. False when there is none left, or when it could not be taken back
// whole: the object that stayed is named, so that nobody takes a partial undo for a full one.
bool undoOneGroup(AcDbDatabase& database)
{
    std::wstring failedObject;
    const Acad::ErrorStatus status = database.undoLastGroup(&failedObject);
    if (status == Acad::eOk)
        return true;
    if (status == Acad::eNotApplicable) {
        Transcript::instance().line(database.isUndoSequenceOpen()
                                        ? L"Start of the group reached: UNDO End closes it, then U takes it back."
                                        : L"Everything has been undone");
        return false;
    }
    Transcript::instance().line(failedObject.empty() ? L"Nothing could be undone."
                                                     : L"Could not undo the change of " + failedObject + L".");
    return false;
}

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

} // namespace

// REDO: what the undo command right before took back comes back; any other command in between
// leaves nothing to redo.
void redoCommand()
{
    AcDbDatabase* database = working();
    if (database == nullptr)
        return;
    if (!database->canRedo()) {
        Transcript::instance().line(L"Nothing to redo.");
        return;
    }
    std::wstring failedObject;
    if (database->redoLastGroup(&failedObject) != Acad::eOk)
        Transcript::instance().line(failedObject.empty() ? L"Nothing could be redone."
                                                         : L"Could not redo the change of " + failedObject + L".");
}

void undoCommand()
{
    if (AcDbDatabase* database = working())
        undoOneGroup(*database);
}

// UNDO: a number of commands to take back, Mark to set a mark, Back to take back everything
// since the last mark (everything when there is none), BEgin and End around commands that U
// takes back as one.
void undoOptionsCommand()
{
    AcDbDatabase* database = working();
    if (database == nullptr)
        return;
    int steps = 1;
    acedInitGet(RSG_NOZERO | RSG_NONEG, L"BEgin End Mark Back");
    const int status =
        acedGetInt(L"\nEnter the number of operations to undo or [BEgin/End/Mark/Back] <1>: ", &steps);
    if (status == RTCAN || status == RTERROR)
        return;
    if (status == RTKWORD) {
        ACHAR keyword[64] = {};
        acedGetInput(keyword, 64);
        const std::wstring option = upperCase(keyword);
        if (option == L"BEGIN") {
            database->beginUndoSequence();
            return;
        }
        if (option == L"END") {
            database->endUndoSequence();
            return;
        }
        if (option == L"MARK") {
            database->addUndoMark();
            return;
        }
        while (database->numUndoGroups() > 0) {
            const bool reachedMark = database->lastUndoGroupIsMark();
            if (!undoOneGroup(*database) || reachedMark)
                return;
        }
        Transcript::instance().line(L"Everything has been undone");
        return;
    }
    for (int i = 0; i < steps; ++i)
        if (!undoOneGroup(*database))
            return;
}
