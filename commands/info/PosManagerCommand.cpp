/*
 * Runs the position manager in two stages: first the modal dialog, then the zoom, highlight or
 * restore it was closed with. The number is looked up in the same position list that the dialog
 * collects anew after renumbering.
 */
#include "DrawingPositions.h"
#include "InfoCommands.h"
#include "InfoModuleState.h"
#include "KOBAR_PosmanDlg.h"
#include "PositionHighlight.h"

#include "KOBAR_SteelBars.h"

#include "KOBAR_ArxService.h"

#include "ed/acedApplication.h"
#include "ed/acedDisplay.h"

void posManagerCommand(KOBAR_ArxService& service)
{
    KOBAR_SteelBars positions;
    if (!collectDrawingPositions(service, positions))
        return;
    int action = KOBAR_PosmanDlg::kNoAction;
    int number = 0;
    {
        // Declared before the dialog and so destroyed after it: the module's resources are in
        // force for the dialog's whole life.
        InfoDialogResources resources;
        KOBAR_PosmanDlg dialog(service, positions, CWnd::FromHandle(adsw_acadMainWnd()));
        dialog.currentNumber = service.getIntData(L"lastManager");
        dialog.DoModal();
        // Copied out because the dialog ends with this block, before the action runs.
        action = dialog.closeAction;
        number = dialog.currentNumber;
    }
    switch (action) {
    case KOBAR_PosmanDlg::kZoom:
        zoomToPosition(positions.getIdOfNumber(number));
        break;
    case KOBAR_PosmanDlg::kHighlight:
        highlightPosition(service, positions.getIdOfNumber(number));
        break;
    case KOBAR_PosmanDlg::kRestore:
        restorePositionColors(service);
        break;
    default:
        break;
    }
    ads_regen();
}
