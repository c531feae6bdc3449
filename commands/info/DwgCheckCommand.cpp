#include "InfoCommands.h"
#include "InfoModuleState.h"
#include "InfoTexts.h"
#include "KOBAR_CheckDlg.h"

#include "KOBAR_SteelBars.h"

#include "ed/acedApplication.h"

void dwgCheckCommand(KOBAR_ArxService& service)
{
    KOBAR_SteelBars positions;
    if (!positions.collectPositions(0, 0))
        return;
    if (positions.count() == 0) {
        showInfoMessage(service, kNoPositionsMessage, MB_OK | MB_ICONINFORMATION);
        return;
    }
    InfoDialogResources resources;
    KOBAR_CheckDlg dialog(service, positions, CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.DoModal();
}
