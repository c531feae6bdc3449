// DESCREDIT: the label dialog on the label that a double-click put into the pick-first set, or
// on a picked one.
#include "DescrCommands.h"
#include "DescrLabels.h"
#include "DescrTexts.h"

#include "KOBAR_SteelBars.h"
#include "QZTRBezVerlegt.h"

#include "CommandInput.h"
#include "PickfirstSelection.h"

namespace {

constexpr int kEditPrompt = 32;

// The picked label; null when the user ends the pick or picks what cannot be opened.
AcDbObjectId pickLabel(KOBAR_ArxService& service)
{
    return pickEntityOfClass(service, descrPrompt(service, kEditPrompt), QZTRBezVerlegt::desc(), kNothingHitNote,
                             kNotALabelNote);
}

} // namespace

void descrEditCommand(KOBAR_ArxService& service)
{
    AcDbObjectId labelId;
    CString className;
    if (getPickfirstEntity(labelId, className)) {
        if (className != L"QZTRBezVerlegt")
            return;
    } else {
        labelId = pickLabel(service);
        if (labelId.isNull())
            return;
    }
    KOBAR_SteelBars barMarks;
    if (barMarks.collectPositions(0, 0))
        editBezVerlegt(service, labelId, barMarks);
}
