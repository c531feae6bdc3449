/*
 * Runs a modal dialog over the host's main window; the resources object, made first, outlives it.
 */
#include "InfoCommands.h"
#include "InfoModuleState.h"
#include "KOBAR_BondDlg.h"

#include "ed/acedApplication.h"

void bondLengthCommand(KOBAR_ArxService& service)
{
    InfoDialogResources resources;
    KOBAR_BondDlg dialog(service, CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.DoModal();
}
