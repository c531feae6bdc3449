#include "CommandUndo.h"

#include "NumberText.h"
#include "ShortSysVar.h"

#include "ed/acedCommand.h"

void undoLastCommand()
{
    const int userEcho = shortSysVar(L"CMDECHO", 1);
    setIntVar(0, L"CMDECHO");
    // The user's echo comes back once the undo has run, so that later commands echo as before.
    const CString expression = L"(command \"._u\" \"._setvar\" \"CMDECHO\" \"" + intToString(userEcho) + L"\")";
    ads_queueexpr(expression);
}
