// The drawing's languages in their dialog, and the user's own layers and text styles.
#include "InitCommands.h"
#include "InitModuleState.h"
#include "KOBAR_LanguageDlg.h"

#include "KOBAR_ArxService.h"

#include "ed/acedApplication.h"
#include "ed/acedDisplay.h"

void languagesCommand(KOBAR_ArxService& service)
{
    INT_PTR result = IDCANCEL;
    {
        InitDialogResources resources;
        KOBAR_LanguageDlg dialog(service, CWnd::FromHandle(adsw_acadMainWnd()));
        result = dialog.DoModal();
    }
    // The objects write their texts in the language chosen; Cancel drops every choice made.
    if (result == IDOK)
        ads_regen();
    else
        service.loadDwgData();
}

void userSetCommand(KOBAR_ArxService& service)
{
    service.loadUserLayers();
    service.loadUserStyles();
}
