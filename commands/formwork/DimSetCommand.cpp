// DIMSET: choose a program dimension style (or make one), edit its settings, and on OK write them
// into the style and make it the current one.
#include "FormworkCommands.h"
#include "FormworkModuleState.h"
#include "KOBAR_DimStyleData.h"
#include "KOBAR_GetDimDlg.h"
#include "KOBAR_SetDimDlg.h"
#include "ProgramDimStyles.h"

#include "KOBAR_ArxService.h"

void dimSetCommand(KOBAR_ArxService& service)
{
    AcDbObjectId styleId;
    {
        FormworkDialogResources resources;
        KOBAR_GetDimDlg choice(service, nullptr);
        if (choice.DoModal() != IDOK)
            return;
        styleId = choice.chosenStyleId();
    }
    KOBAR_DimStyleData data;
    data.readFromStyle(styleId);
    data.readStyleRecord(styleId);
    INT_PTR result = IDCANCEL;
    {
        FormworkDialogResources resources;
        result = KOBAR_SetDimDlg(service, data, nullptr).DoModal();
    }
    if (result != IDOK)
        return;
    data.writeStyleRecord(styleId);
    data.writeToStyle(styleId);
    applyDimStyle(styleId);
}
