// COORDPOINTSET: the defaults of new coordinate points in their dialog; Cancel reads the drawing's
// settings back, so that nothing typed stays.
#include "FormworkCommands.h"
#include "FormworkModuleState.h"
#include "KOBAR_CoordPointDlg.h"

#include "KOBAR_ArxService.h"

void coordPointSetCommand(KOBAR_ArxService& service)
{
    FormworkDialogResources resources;
    KOBAR_CoordPointDlg dialog(service, nullptr);
    if (dialog.DoModal() != IDOK)
        service.loadDwgData();
}
