/*
 * Enables the main window, which a modal dialog keeps disabled, and hides the dialog until the
 * pick ends.
 */
#include "DialogPick.h"

#include "ed/acedApplication.h"
#include "mfc/CWnd.h"

void hideDialogForPick(CWnd& dialog)
{
    CWnd* main = CWnd::FromHandle(adsw_acadMainWnd());
    main->EnableWindow(TRUE);
    dialog.ShowWindow(SW_HIDE);
    main->SetFocus();
}

void showDialogAfterPick(CWnd& dialog)
{
    dialog.ShowWindow(SW_SHOW);
    dialog.SetFocus();
}
