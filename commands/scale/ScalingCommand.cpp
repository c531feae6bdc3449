// SCALING: the drawing scale and unit in the scaling dialog, which can also give the chosen scale
// to selected objects. Only OK keeps the dialog's changes of the drawing's settings.
#include "KOBAR_ScalesDlg.h"
#include "ScaleCommands.h"
#include "ScaleModuleState.h"
#include "StatusBarPanes.h"

#include "KOBAR_ArxService.h"

#include "ed/acedApplication.h"

void cmdScaling(KOBAR_ArxService& service)
{
    INT_PTR result = IDCANCEL;
    {
        ScaleDialogResources resources;
        KOBAR_ScalesDlg dialog(service, CWnd::FromHandle(adsw_acadMainWnd()));
        result = dialog.DoModal();
    }
    if (result == IDOK)
        updateScalePane();
    else
        service.loadDwgData();
}
