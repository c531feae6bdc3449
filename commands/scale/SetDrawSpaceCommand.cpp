// SETDRAWSPACE: activates a drawing space, the one of the pick-first selection (a double-click
// puts it there) or one the user picks.
#include "DrawSpaceActivation.h"
#include "ScaleCommands.h"
#include "ScaleTexts.h"

#include "CommandInput.h"
#include "CommandTexts.h"
#include "PickfirstSelection.h"

#include "KOBAR_ArxService.h"
#include "QZTRDrawSpace.h"

void cmdSetDrawSpace(KOBAR_ArxService& service)
{
    AcDbObjectId picked;
    CString className;
    if (!getPickfirstEntity(picked, className) || className != L"QZTRDrawSpace")
        picked = pickEntityOfClass(
            service, commandPrompt(service, kScaleTextGroup, static_cast<int>(ScaleText::kSelectDrawSpace)),
            QZTRDrawSpace::desc(), static_cast<int>(ScaleText::kNothingFound),
            static_cast<int>(ScaleText::kNotADrawSpace));
    if (!picked.isNull())
        activateDrawSpace(service, picked, ActivationBy::Command);
}
