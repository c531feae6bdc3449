#pragma once
// The frame of the edit commands: the distribution is found (from the pick-first set or by a pick
// loop), shown highlighted while its dialog writes every change into it at once, and on Cancel
// the whole command is taken back through the undo.
#include "db/AcDbObjectId.h"

#include <functional>
#include <initializer_list>

class AcRxClass;
class KOBAR_ArxService;
class KOBAR_SteelBars;

// Shows the dialog (run, which answers IDOK or IDCANCEL and leaves the number of the position
// chosen last in number) over the highlighted distribution. OK: with storeNumber the number
// becomes the setting lastNumber, the marker and label follow, the colour comes back; true.
// Cancel: the running command is undone once it ends; false.
bool liveEdit(KOBAR_ArxService& service, AcDbObjectId distributionId, bool storeNumber,
              const std::function<int(int& number)>& run);

// One edit command: what it accepts and how it edits.
struct EditCommand {
    // The classes (by name) taken from a pick-first set of one entity.
    std::initializer_list<const wchar_t*> pickfirstClasses;
    int prompt;
    int wrongObjectNote;
    AcRxClass* (*acceptedClass)();
    // The live edit, with the drawing's bar marks collected for its dialog.
    bool (*edit)(KOBAR_ArxService& service, AcDbObjectId id, const KOBAR_SteelBars& barMarks, bool storeNumber);
};

// The pick-first set when it holds one entity (one of another class ends the command), else a
// pick loop that asks again after a miss or a wrong object; then the edit.
void runEditCommand(KOBAR_ArxService& service, const EditCommand& command);
