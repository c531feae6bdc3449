/*
 * Collects the positions first and opens the check dialog only when there are some; the list
 * outlives the modal dialog using it.
 */
#include "DrawingPositions.h"
#include "InfoCommands.h"
#include "InfoModuleState.h"
#include "KOBAR_CheckDlg.h"

#include "KOBAR_SteelBars.h"

#include "ed/acedApplication.h"

void dwgCheckCommand(KOBAR_ArxService& service)
{
    KOBAR_SteelBars positions;
    if (!collectDrawingPositions(service, positions))
        return;
    InfoDialogResources resources;
    KOBAR_CheckDlg dialog(service, positions, CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.DoModal();
}
