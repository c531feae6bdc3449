#include "CommandUndo.h"

#include "NumberText.h"

#include "db/resbuf.h"
#include "ed/acedCommand.h"
#include "ed/acedSysVar.h"

void undoLastCommand()
{
    resbuf echo;
    echo.rbnext = nullptr;
    const int userEcho = acedGetVar(L"CMDECHO", &echo) == RTNORM && echo.restype == RTSHORT ? echo.resval.rint : 1;
    echo.restype = RTSHORT;
    echo.resval.rint = 0;
    acedSetVar(L"CMDECHO", &echo);
    // The user's echo comes back once the undo has run, so that later commands echo as before.
    const CString expression =
        L"(command \"._u\" \"._setvar\" \"CMDECHO\" \"" + intToString(userEcho) + L"\")";
    ads_queueexpr(expression);
}
