/*
 * Tells which host command is running, by name, and answers related questions about undo, the
 * active space and the selection. The command questions read the CMDNAMES variable anew at each
 * call and keep nothing between calls. Most of them look at the innermost command only, so a
 * command that runs inside another hides the outer one from them.
 */
#include "CommandNames.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/resbuf.h"
#include "ed/acedSelection.h"
#include "ed/acedSysVar.h"

namespace {

// The viewport number of paper space itself.
constexpr short kPaperSpaceViewport = 1;

bool innermostCommandIs(std::initializer_list<const wchar_t*> names)
{
    return isOneOfCommands(getCommandNames(), names);
}

// CMDNAMES whole: the commands running, each inside the one before it.
CString runningCommands()
{
    resbuf value{};
    // An unreadable variable counts as no command: no name matches, and isOutermostCommand answers
    // true.
    if (acedGetVar(L"CMDNAMES", &value) != RTNORM || value.restype != RTSTR)
        return CString();
    // The host's copy is freed however the names are taken, a shortage of memory too.
    struct HostText {
        ACHAR* text;
        ~HostText() { acutDelString(text); }
    } names{value.resval.rstring};
    return CString(names.text != nullptr ? names.text : L"");
}

} // namespace

CString getCommandNames()
{
    const CString all = runningCommands();
    // "LINE'ZOOM" gives "ZOOM". Without an apostrophe ReverseFind answers -1, so Mid starts at 0
    // and takes the whole text.
    return all.Mid(all.ReverseFind(L'\'') + 1);
}

bool isOutermostCommand()
{
    return runningCommands().Find(L'\'') < 0;
}

bool isOneOfCommands(const CString& command, std::initializer_list<const wchar_t*> names)
{
    // Whole names are compared and case counts, so the lists below are in capitals.
    for (const wchar_t* name : names)
        if (command == name)
            return true;
    return false;
}

bool isSaveCommand(const CString& command)
{
    return isOneOfCommands(command, {L"QSAVE", L"SAVEAS", L"SAVE"});
}

bool isCommandCopy()
{
    return innermostCommandIs({L"COPY"});
}

bool isCommandGripTransform()
{
    // Both spellings, with underscore and with blank, are accepted.
    return innermostCommandIs(
        {L"GRIP_MOVE", L"GRIP_ROTATE", L"GRIP_MIRROR", L"GRIP MOVE", L"GRIP ROTATE", L"GRIP MIRROR"});
}

bool isCommandGripScale()
{
    return innermostCommandIs({L"GRIP_SCALE", L"GRIP SCALE"});
}

bool isCommandGripStretch()
{
    return innermostCommandIs({L"GRIP_STRETCH", L"GRIP STRETCH"});
}

bool isCommandUndo()
{
    const AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    // The drawing's own state also catches an undo that runs under a command name other than U.
    return innermostCommandIs({L"U"}) || (drawing != nullptr && drawing->isUndoing());
}

bool isCommandCopyClip()
{
    return innermostCommandIs({L"COPYCLIP", L"COPYBASE"});
}

bool isCommandPaste()
{
    return innermostCommandIs({L"PASTECLIP", L"PASTEORIG", L"PASTEBLOCK"});
}

bool isModelSpaceActive()
{
    resbuf value{};
    // When the variable cannot be read, model space is assumed.
    return acedGetVar(L"CVPORT", &value) != RTNORM || value.resval.rint != kPaperSpaceViewport;
}

bool isInSelectionSet(AcDbObjectId id)
{
    return isInCurrentSelectionSet(id);
}
