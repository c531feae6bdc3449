#pragma once
// Tests of the command that runs now. Objects behave differently under some host commands (they
// do not cascade during U, copy nothing during COPY, ...); the innermost command decides, so a
// transparent ZOOM inside LINE counts as ZOOM. Names are compared exactly.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

#include <initializer_list>

// CMDNAMES after its last apostrophe: LINE'ZOOM gives ZOOM.
CString getCommandNames();
// The command that runs, or ends, runs inside no other: CMDNAMES names only it (or none).
bool isOutermostCommand();
// The command name (e.g. one a reactor is told of) is one of the names, compared exactly.
bool isOneOfCommands(const CString& command, std::initializer_list<const wchar_t*> names);
// The command writes the drawing to its file: QSAVE, SAVEAS or SAVE.
bool isSaveCommand(const CString& command);
bool isCommandCopy();
bool isCommandGripTransform();
bool isCommandGripScale();
bool isCommandGripStretch();
// The innermost command is U, or the drawing's history is taking back or redoing commands
// (UNDO n, REDO): what an erase or a change does then is the history's, never a cascade of its own.
bool isCommandUndo();
bool isCommandCopyClip();
bool isCommandPaste();
// True unless paper space itself is current (CVPORT 1).
bool isModelSpaceActive();
// The id is among the entities the running host command selected.
bool isInSelectionSet(AcDbObjectId id);
